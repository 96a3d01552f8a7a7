/*
 * Loads a skin's sprites on first use and keeps them in a cache shared by the whole program.
 * Lookups go through `Theme`, which fills the cache when needed. Codes of random cells are always
 * answered from the first skin.
 */
#include "board/tiles/tile_sprites.h"

#include <fmt/format.h>

#include "board/rules/layer_map.h"
#include "engine/assets/assets.h"
#include "engine/core/singleton.h"
#include "framework/game_manager.h"
#include "player/data/player_data_component.h"

namespace pellor::PellorUtil {
namespace {

constexpr int kFirstTheme = 1;

using ThemeSprites = std::map<int, Sprite>;

struct SpriteCache {
  std::map<int, ThemeSprites> allTileImageDict;
};

ThemeSprites LoadTheme(int theme) {
  const auto address = [](int atlas, int code) { return fmt::format("TileIcons{0}[{1}]", atlas, code); };
  // A skin without pictures shows the first one's rather than blank tiles.
  if (!Assets::KindOf(address(theme, kFirstTileKind))) theme = kFirstTheme;
  ThemeSprites sprites;
  // The codes of random cells look the same in every skin, so only the first has them.
  const int first = theme == kFirstTheme ? static_cast<int>(TileMoveDirectionType::Up) : kFirstTileKind;
  // The codes must be consecutive, for loading stops at the first gap: without a picture 5,
  // picture 6 is not found either.
  for (int code = first; Assets::KindOf(address(theme, code)); ++code) {
    sprites[code] = Assets::LoadSprite(address(theme, code));
  }
  return sprites;
}

const ThemeSprites& Theme(int theme) {
  auto& themes = Singleton<SpriteCache>().allTileImageDict;
  const auto cached = themes.find(theme);
  // Stored under the number asked for, even if the pictures are the first skin's, so the search
  // for an atlas is not repeated. The reference holds while other skins are added, but not past a
  // `ClearTileSprite` that drops this one.
  return cached != themes.end() ? cached->second : themes[theme] = LoadTheme(theme);
}

}  // namespace

int CurTileImageIndex() { return GameManager::PlayerData ? GameManager::PlayerData->TileImageIndex() : kFirstTheme; }

std::map<int, Sprite> AllPellorSprites(int theme, bool isEditor) {
  // The second call finds the skin cached, so both ends of the range belong to the same map.
  ThemeSprites sprites(Theme(theme).lower_bound(kFirstTileKind), Theme(theme).end());
  // Adds just the codes below the first kind; the first skin's own kinds stay out.
  if (isEditor) sprites.insert(Theme(kFirstTheme).begin(), Theme(kFirstTheme).lower_bound(kFirstTileKind));
  return sprites;
}

std::vector<int> PellorKinds() {
  std::vector<int> kinds;
  // The map is ordered by code, which makes the list ascending.
  for (const auto& [kind, sprite] : AllPellorSprites(CurTileImageIndex())) kinds.push_back(kind);
  return kinds;
}

Sprite GetTileSprite(int theme, int code) {
  const ThemeSprites& sprites = Theme(IsRandomCode(code) ? kFirstTheme : theme);
  const auto found = sprites.find(code);
  return found == sprites.end() ? nullptr : found->second;
}

Sprite GetTileSprite(int code) { return GetTileSprite(CurTileImageIndex(), code); }

void ClearTileSprite() {
  // The first skin goes too unless it is current, and is loaded again when a random cell next
  // needs it.
  std::erase_if(Singleton<SpriteCache>().allTileImageDict,
                [current = CurTileImageIndex()](const auto& theme) { return theme.first != current; });
}

}  // namespace pellor::PellorUtil
