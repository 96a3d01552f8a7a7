#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/object.h"

/// The asset catalogue: everything the bake wrote, by address. An address is only ever looked up, never made into a
/// path. Loading what is not there reports it through `Log::Missing` and gives nothing.
namespace pellor {

enum class AssetKind { Sprite, Layout, Text, Sound, Font, Label };

namespace Assets {

/// Reads the catalogue in this folder. Throws, naming the file, when it cannot.
void Open(const std::filesystem::path& directory);
/// Off by default, so that asynchronous loads take exactly one frame and runs repeat. A window turns it on: pictures
/// are then decoded on a worker as they are loaded, and an asynchronous load completes once that is done.
void SetDecodeAhead(bool enabled);

/// None for an address that is not in the catalogue.
std::optional<AssetKind> KindOf(std::string_view address);
std::vector<std::string> Addresses(AssetKind kind);
/// The keys of an atlas, in the order drawn.
std::vector<std::string> SpriteKeys(std::string_view atlas);

/// "Name" or "Atlas[key]".
Sprite LoadSprite(std::string_view address);
/// Calls back in a later frame, with nothing when the load failed.
void LoadSpriteAsync(Owner owner, std::string address, std::function<void(Sprite)> onLoaded);

/// The contents of a layout, table, level or language file.
std::optional<std::string> ReadText(std::string_view address);
/// Where a sound or font lies.
std::optional<std::filesystem::path> FileOf(std::string_view address);
/// For a font, the fonts that draw its characters of a script in its place: by the script's name, the lender's address.
std::vector<std::pair<std::string, std::string>> LendersOf(std::string_view address);
/// For a font, how much larger than its em its letters are set, so that they read as large as other faces' at the
/// same size; 1 for anything else.
float ScaleOf(std::string_view address);
/// How long a sound is; 0 for anything else.
float SecondsOf(std::string_view address);
/// The source that the asset was baked from, relative to the checkout, for error messages.
std::string SourceOf(std::string_view address);

/// Frees the textures that nothing holds. The engine also does this for those that have lain unused for a while.
void UnloadUnused();
/// The engine calls this once a frame.
void Update();

}  // namespace Assets
}  // namespace pellor
