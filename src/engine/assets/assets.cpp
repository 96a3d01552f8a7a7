/*
 * Answers questions about assets from one catalogue, which `Open` reads from JSON and indexes by
 * address. `LoadSprite` loads a texture file when a sprite first needs it and shares it among the
 * sprites that name the same file. Entries refer to loaded sprites only weakly, so the holders
 * outside decide how long a sprite lives. `Update` then drops a texture once nothing but the
 * catalogue has held it for a while.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace pellor::Assets {
namespace {

// The grace period spares a texture that is let go and soon wanted again from being read from its
// file anew.
constexpr double kUnusedTextureSeconds = 2;

struct Entry {
  std::string address;
  AssetKind kind;
  std::string file;
  std::string source;
  float seconds;
  std::vector<std::pair<std::string, std::string>> lenders;
  float scale = 1;
  glm::ivec2 pageSize{0};
  /// Without its texture.
  SpriteData sprite;
  // Weak, because a strong reference would keep the texture's use count above one and it would
  // never be unloaded.
  std::weak_ptr<const SpriteData> loaded;
};

struct LoadedTexture {
  std::shared_ptr<Texture> texture;
  // The real time at which the texture was last loaded for a sprite or seen in use by
  // `UnloadUnusedFor`.
  double lastUsed = 0;
};

struct Catalogue {
  std::filesystem::path directory;
  std::vector<Entry> entries;
  // Both the keys and the pointers refer into `entries`, which must not grow or be reordered once
  // this is filled.
  std::unordered_map<std::string_view, Entry*> byAddress;
  std::map<std::string, LoadedTexture> textures;
  bool decodeAhead = false;
};

Catalogue& State() { return Singleton<Catalogue>(); }

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

// Fields read with `at` are required and throw when absent, as does an unknown kind; those read
// with `value` have defaults. `Open` turns any such exception into one message that names the
// catalogue.
Entry ReadEntry(const Json& json) {
  Entry entry{.address = json.at("address"),
              .kind = ParseEnum<AssetKind>(json.at("kind").get<std::string>()).value(),
              .file = json.value("file", ""),
              .source = json.at("source"),
              .seconds = json.value("seconds", 0.0f),
              .scale = json.value("scale", 1.0f)};
  const Json lenders = json.value("lenders", Json::object());
  for (const auto& [script, lender] : lenders.items()) entry.lenders.emplace_back(script, lender.get<std::string>());
  if (entry.kind != AssetKind::Sprite) return entry;

  const auto pair = [&](const char* name, size_t first = 0) {
    return Vec2(json.at(name).at(first).get<float>(), json.at(name).at(first + 1).get<float>());
  };
  const size_t bracket = entry.address.find('[');
  entry.pageSize = pair("page");
  // The key is what stands between the brackets: in "Icons[star]" the bracket is at 5 of 11
  // characters, so four are taken from 6, giving "star".
  entry.sprite.name = bracket == std::string::npos
                          ? entry.address
                          : entry.address.substr(bracket + 1, entry.address.size() - bracket - 2);
  // The area is left, top, width and height in the page's pixels. On a page of 1000 by 500, an
  // area of 100, 50, 200, 100 runs from (0.1, 0.1) to (0.3, 0.3).
  entry.sprite.uv = {pair("area") / pair("page"), (pair("area") + pair("area", 2)) / pair("page")};
  entry.sprite.size = pair("size");
  if (json.contains("slice"))
    entry.sprite.slice = {pair("slice").x, pair("slice").y, pair("slice", 2).x, pair("slice", 2).y};
  if (json.contains("drawn")) {
    const Vec2 pixels = pair("area", 2);
    // The default is one rectangle over the whole sprite, which would make the listed parts
    // pointless if it stayed.
    entry.sprite.drawn.clear();
    for (const Json& part : json.at("drawn")) {
      const Vec2 topLeft{part.at(0).get<float>(), part.at(1).get<float>()};
      const Vec2 size{part.at(2).get<float>(), part.at(3).get<float>()};
      const Vec2 low = topLeft / pixels, high = (topLeft + size) / pixels;
      // Turns y up, which swaps the edges: in a picture 100 high, a part 20 high that starts 10
      // from the top spans 0.7 to 0.9.
      entry.sprite.drawn.push_back({{low.x, 1 - high.y}, {high.x, 1 - low.y}});
    }
  }
  // Needed before the fans are read, since their corners are divided by it.
  entry.sprite.texels = pair("area", 2);
  // Each piece of a fan is a triangle or a four-sided piece, in the picture's pixels; its saving is the share of the
  // sprite that the drawn rectangles cover and it does not.
  const auto readFan = [&](const Json& pieces, std::vector<std::array<Vec2, 4>>& fan, float& saving) {
    const Vec2 pixels = entry.sprite.texels;
    for (const Json& piece : pieces) {
      const size_t corners = piece.size() / 2;
      if (piece.size() % 2 != 0 || corners < 3 || corners > 4)
        throw std::runtime_error(entry.address + " has a piece of its fan with neither three nor four corners");
      std::array<Vec2, 4>& fractions = fan.emplace_back();
      for (size_t corner = 0; corner < 4; ++corner) {
        // A triangle has no fourth corner, so the index stops at its last and the third is read
        // twice.
        const size_t at = std::min(corner, corners - 1) * 2;
        fractions[corner] = {piece.at(at).get<float>() / pixels.x, 1 - piece.at(at + 1).get<float>() / pixels.y};
      }
    }
    const auto cross = [](Vec2 one, Vec2 other) { return one.x * other.y - one.y * other.x; };
    saving = 0;
    // Relies on `drawn` having been read already. If its parts cover 0.9 of the sprite and the fan
    // 0.7, the saving is 0.2.
    for (const Rect& part : entry.sprite.drawn) saving += part.Size().x * part.Size().y;
    // Each piece is measured as the triangles a, b, c and a, c, d; the repeated corner of a
    // triangle makes the second one 0.
    for (const auto& [a, b, c, d] : fan) saving -= (std::abs(cross(b - a, c - a)) + std::abs(cross(c - a, d - a))) / 2;
  };
  if (json.contains("fan")) readFan(json.at("fan"), entry.sprite.fan, entry.sprite.fanSaving);
  if (json.contains("closeFans")) {
    for (const Json& fan : json.at("closeFans")) {
      SpriteData::Fan& close = entry.sprite.closeFans.emplace_back();
      readFan(fan, close.pieces, close.saving);
    }
  }
  entry.sprite.opaque = json.value("opaque", false);
  entry.sprite.opaqueCentre = json.value("opaqueCentre", false);
  // Left, top, width and height in the picture's pixels, as fractions of it, y up.
  const auto fraction = [&](const Json& part) {
    const Vec2 pixels = pair("area", 2);
    const Vec2 topLeft{part.at(0).get<float>(), part.at(1).get<float>()};
    const Vec2 size{part.at(2).get<float>(), part.at(3).get<float>()};
    const Vec2 low = topLeft / pixels, high = (topLeft + size) / pixels;
    return Rect{{low.x, 1 - high.y}, {high.x, 1 - low.y}};
  };
  if (json.contains("solid")) entry.sprite.solid = fraction(json.at("solid"));
  if (json.contains("solidArms")) {
    const Json& arms = json.at("solidArms");
    // The array has a fixed size: further arms are ignored, and absent ones stay empty.
    for (size_t arm = 0; arm < std::min(arms.size(), entry.sprite.solidArms.size()); ++arm) {
      entry.sprite.solidArms[arm] = fraction(arms.at(arm));
    }
  }
  return entry;
}

Entry* Find(std::string_view address) {
  const auto match = State().byAddress.find(address);
  return match == State().byAddress.end() ? nullptr : match->second;
}

// The address is taken by value because the routine outlives the call that started it. Holding
// `sprite` across the waits also keeps its texture from being unloaded before delivery.
Routine DeliverSprite(std::string address, std::function<void(Sprite)> onLoaded) {
  const Sprite sprite = LoadSprite(address);
  // Waits even for a sprite that is already loaded or has failed, so the callback's timing does
  // not depend on what was loaded before.
  co_await NextFrame();
  while (sprite && State().decodeAhead && !sprite->texture->Ready()) {
    sprite->texture->Prefetch();  // again, should it have been evicted
    co_await NextFrame();
  }
  Invoke(onLoaded, sprite);
}

void UnloadUnusedFor(double seconds) {
  auto& textures = State().textures;
  for (auto& [file, loaded] : textures) {
    // The map itself accounts for one use, so a higher count means that somebody else holds the
    // texture.
    if (loaded.texture.use_count() > 1) loaded.lastUsed = Time::RealNow();
  }
  std::erase_if(textures, [&](const auto& entry) {
    // With 0 seconds, everything unheld goes at once.
    return entry.second.texture.use_count() == 1 && Time::RealNow() - entry.second.lastUsed >= seconds;
  });
}

}  // namespace

void Open(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / "catalogue.json";
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}; run make to bake the assets", file.string()));

  // Replaces all state, including `decodeAhead`, which returns to false; `SetDecodeAhead`
  // therefore has to follow `Open`. An unreadable file throws before this and leaves the former
  // catalogue in place.
  Catalogue& catalogue = State() = {.directory = directory};
  try {
    for (const Json& entry : Json::parse(*text)) catalogue.entries.push_back(ReadEntry(entry));
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{} is damaged: {}", file.string(), failure.what()));
  }
  // Done only after the last `push_back`, since growth would move the entries and leave the index
  // dangling. Of two entries with the same address, the later one is found.
  for (Entry& entry : catalogue.entries) catalogue.byAddress[entry.address] = &entry;
}

void SetDecodeAhead(bool enabled) { State().decodeAhead = enabled; }

std::optional<AssetKind> KindOf(std::string_view address) {
  const Entry* entry = Find(address);
  return entry ? std::optional(entry->kind) : std::nullopt;
}

std::vector<std::string> Addresses(AssetKind kind) {
  std::vector<std::string> addresses;
  for (const Entry& entry : State().entries) {
    if (entry.kind == kind) addresses.push_back(entry.address);
  }
  return addresses;
}

std::vector<std::string> SpriteKeys(std::string_view atlas) {
  // The bracket belongs to the prefix, so that "Icons" does not also match "IconsLarge[star]".
  const std::string opening = std::string(atlas) + "[";
  std::vector<std::string> keys;
  for (const Entry& entry : State().entries) {
    if (entry.address.starts_with(opening)) keys.push_back(entry.sprite.name);
  }
  return keys;
}

Sprite LoadSprite(std::string_view address) {
  Entry* entry = Find(address);
  if (!entry || entry->kind != AssetKind::Sprite) {
    Log::Missing("sprite", address);
    return nullptr;
  }
  // As long as anyone holds the sprite, all callers share the same object.
  if (Sprite known = entry->loaded.lock()) return known;

  LoadedTexture& page = State().textures[entry->file];
  page.lastUsed = Time::RealNow();
  if (!page.texture) {
    page.texture = Texture::FromFile(State().directory / entry->file, entry->pageSize);
    if (State().decodeAhead) page.texture->Prefetch();
  }
  // The texture goes into a copy; put into the entry's own sprite, it would count as held for as
  // long as the catalogue exists.
  const auto sprite = std::make_shared<SpriteData>(entry->sprite);
  sprite->texture = page.texture;
  entry->loaded = sprite;
  return sprite;
}

void LoadSpriteAsync(Owner owner, std::string address, std::function<void(Sprite)> onLoaded) {
  Launch(std::move(owner), DeliverSprite(std::move(address), std::move(onLoaded)));
}

std::optional<std::string> ReadText(std::string_view address) {
  const std::optional<std::filesystem::path> file = FileOf(address);
  std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
  // An address without a file was already reported by `FileOf`, so only a failed read is logged
  // here.
  if (file && !text) Log::Error("Cannot read {0}, which holds '{1}'", file->string(), address);
  return text;
}

std::optional<std::filesystem::path> FileOf(std::string_view address) {
  const Entry* entry = Find(address);
  // An entry that names no file is treated like an unknown address.
  if (entry && !entry->file.empty()) return State().directory / entry->file;
  Log::Missing("asset", address);
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> LendersOf(std::string_view address) {
  const Entry* entry = Find(address);
  return entry ? entry->lenders : std::vector<std::pair<std::string, std::string>>();
}

float ScaleOf(std::string_view address) { return Find(address) ? Find(address)->scale : 1; }

float SecondsOf(std::string_view address) { return Find(address) ? Find(address)->seconds : 0; }

std::string SourceOf(std::string_view address) { return Find(address) ? Find(address)->source : std::string(address); }

void UnloadUnused() { UnloadUnusedFor(0); }

void Update() { UnloadUnusedFor(kUnusedTextureSeconds); }

}  // namespace pellor::Assets
