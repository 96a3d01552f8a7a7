#pragma once

#include <array>
#include <list>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/workshop.h"

namespace pellor::bake {

/// One picture to bake.
struct Drawing {
  std::string Address() const { return atlas.empty() ? key : atlas + "[" + key + "]"; }

  /// Empty for a picture that stands alone.
  std::string atlas;
  std::string key;
  fs::path source;
  /// Its `<svg>` or `<symbol>`.
  pugi::xml_node element;
  std::array<float, 4> viewBox{};
  std::array<float, 4> slice{};
  float density = 1;
};

/// All the art sources, and the picture pack that they refer to.
class Drawings {
 public:
  explicit Drawings(Workshop& workshop);

  const std::list<Drawing>& All() const { return drawings; }
  /// An SVG document that holds all that the drawing needs and nothing else, but still refers to the pack.
  std::string Standalone(const Drawing& drawing, int depth = 0) const;
  /// Puts the pack's pictures in place of the references to them. Safe on any thread.
  std::string WithPack(const std::string& svg) const;
  /// Changes whenever the pack does.
  std::string PackVersion() const;

 private:
  void Read(const fs::path& source, const std::string& svg);
  void AddPackPicturesInUse();
  void Add(Drawing drawing);
  std::string PackPicture(const std::string& name) const;

  Workshop& workshop;
  fs::path packFile;
  std::list<pugi::xml_document> documents;
  std::list<Drawing> drawings;
  std::map<std::string, const Drawing*> byAddress;
  std::map<pugi::xml_node, std::multimap<std::string, pugi::xml_node>> idsByDocument;
  mutable std::once_flag packRead;
  mutable nlohmann::json pack;
};

}  // namespace pellor::bake
