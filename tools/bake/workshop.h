#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pellor::bake {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadFile(const fs::path& file);
/// Names a result after everything that went into it.
std::string Fingerprint(std::string_view recipe);

/// What every stage of the bake shares: the sources, the cache, the output folder and its catalogue, and the faults
/// found. A fault spoils only its own asset.
class Workshop {
 public:
  Workshop(fs::path checkout, fs::path output, fs::path cache);

  const fs::path& Checkout() const { return checkout; }
  /// The files below a folder of the checkout, in order.
  std::vector<fs::path> Files(const fs::path& folder) const;
  std::string Relative(const fs::path& source) const { return source.lexically_relative(checkout).string(); }

  /// The cached file of this name, which `make` writes first if there is none. Other bakes may share the cache.
  fs::path Cached(const std::string& name, const std::function<void(const fs::path&)>& make) const;
  /// Both put a file in the output unless it is there already, and give its name.
  std::string Publish(const fs::path& file, const std::string& name);
  std::string PublishText(std::string_view content, const std::string& extension);
  void Catalogue(const std::string& address, std::string_view kind, const fs::path& source,
                 Json details = Json::object());

  /// Runs `work`, reporting what it throws as a fault of `source`.
  void Attempt(const fs::path& source, const std::function<void()>& work);
  /// On every core, each as with `Attempt`.
  void AttemptAll(const std::vector<std::pair<fs::path, std::function<void()>>>& jobs);

  /// Writes the catalogue and removes what it no longer lists. Gives the faults.
  std::vector<std::string> Finish();

 private:
  fs::path checkout, output, cache;
  std::mutex mutex;
  Json catalogue = Json::array();
  std::map<std::string, std::string> sourceByAddress;
  std::set<std::string> published;
  std::set<std::string> faults;
};

}  // namespace pellor::bake
