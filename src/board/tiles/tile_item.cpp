/*
 * Carries one tile view from the pool to the board and back. A spawned tile gets its data, cover
 * and click action, may fall into place, brightens when uncovered, and at last shrinks and returns
 * to the pool. Movement is tweened on the node, the hint and the magnet's shiver on the node of
 * `Image`, and the tint on `Face`, so that one can be stopped without the others.
 */
#include "board/tiles/tile_item.h"

#include "board/rules/geometry.h"
#include "board/tiles/effects.h"
#include "board/tiles/tile_sprites.h"
#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "framework/game_manager.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/sound_extension.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(TileItem);

namespace {

constexpr char kTileLayout[] = "TileItem";
constexpr char kTilePool[] = "TileItemPool";
constexpr int kReservedTiles = 210;
constexpr float kCoveredBrightness = 0.5f;
constexpr float kFallHeight = 1800;
constexpr float kVanishSeconds = 0.2f;
// Must stay below `kVanishSeconds`: the tile goes back to the pool then and cancels `outing`,
// which owns the delayed burst.
constexpr float kBurstDelay = 0.02f;

}  // namespace

void TileItem::Bind(Binder& bind) { BIND(YDelay, XDelay, LayerDelay, TotalAnimTime, Image, Face, Btn); }

void TileItem::ReserveTiles() { GameManager::ObjectPool->Reserve(kTileLayout, kTilePool, kReservedTiles); }

TileItem* TileItem::SpawnTile(Node* parent) {
  const Node* spawned = GameManager::ObjectPool->SpawnNow(kTileLayout, kTilePool, parent);
  return spawned ? spawned->GetComponent<TileItem>() : nullptr;
}

void TileItem::UnSpawnTile() {
  // Ends the work owned by this outing before the fields it uses are emptied for the next user.
  outing.Cancel();
  ClickEvent = nullptr;
  Btn->Settle();
  PlayImageAnim(false);
  Tween(Face).Kill();
  Face->sprite = nullptr;
  GameManager::ObjectPool->Unspawn(kTilePool, node);
}

void TileItem::Init(const TileItemData& data, bool isBeCover, Action clickEvent) {
  // Ends a fall or flight first, since the new role starts from wherever the tile is now.
  Tween(node).Kill();
  isFalling = false;
  Data = data;
  ClickEvent = std::move(clickEvent);
  SetImage();
  SetColor(isBeCover);
}

void TileItem::InitByAnim(const TileItemData& data, bool isBeCover, Action clickEvent, Vec2 target, bool isHaveAnim) {
  // A pooled tile may still be dark from its last use. Starting at white keeps `SetColor` from
  // fading an uncovered tile in.
  Tint(1);
  Init(data, isBeCover, std::move(clickEvent));
  // A copy, because the click gives the tile a new role.
  Btn->OnInit(outing, [this] { Invoke(Action(ClickEvent)); });
  // Set after `Init`, which kills the tweens that could still move the node.
  node->anchoredPosition = target;
  if (!isHaveAnim) return;

  isFalling = true;
  // `Init` has just made an uncovered tile clickable; this takes it back until the landing.
  RefreshClickState();
  node->anchoredPosition.y += kFallHeight;
  // On a tall screen the tile waits in view.
  node->alpha = 0;
  Tween(node)
      .AnchorMoveTo(target, TotalAnimTime)
      .SetDelay(FallDelay())
      .SetEase(Ease::OutSine)
      .OnStart(outing, [this] { node->alpha = 1; })
      .OnKill(outing, [this] {
        // Hung on the kill rather than the landing, so that a fall cut short by a new role does
        // not leave the tile invisible or deaf to taps.
        node->alpha = 1;
        isFalling = false;
        RefreshClickState();
      });
}

float TileItem::FallDelay() const {
  // Staggers the fall by row, column and layer. Each part has its own ceiling, so no tile waits
  // longer than 2 + 1 + 1 = 4 seconds. With the default delays, column 5 adds 0.2 seconds and
  // layer 10 adds 0.6.
  return std::min(2.0f, YDelay * static_cast<float>(kGridColumns - RowOf(Data.MapID))) +
         std::min(1.0f, XDelay * static_cast<float>(ColumnOf(Data.MapID))) +
         std::min(1.0f, LayerDelay * static_cast<float>(Data.Layer));
}

void TileItem::SetImage() {
  node->name = fmt::format("{0}_{1}_{2}_{3}", Data.Layer, ColumnOf(Data.MapID), RowOf(Data.MapID), Data.TileID);
  Face->sprite = PellorUtil::GetTileSprite(Data.TileID);
  if (!Face->sprite) Log::Error("SetImage:{0}_{1}_{2}", Data.Layer, Data.MapID, Data.TileID);
}

void TileItem::SetColor(bool isBeCover) {
  IsBeCover = isBeCover;
  RefreshClickState();
  Tween fade(Face);
  // A face that is not white may be in the middle of a fade, which would go on brightening a tile
  // that has just been covered.
  if (Face->color != kWhite) fade.Kill();
  if (IsBeCover) {
    Tint(kCoveredBrightness);
  } else if (Face->color != kWhite) {
    // Goes on from the present brightness: a covered tile rises from 0.5 to 1. Covering, by
    // contrast, is instant.
    fade.Value(Face->color.r, 1, 0.2f, [this](float brightness) { Tint(brightness); });
  }
}

void TileItem::Tint(float brightness) { Image->color = Face->color = Color(brightness, brightness, brightness, 1); }

// Needs all three: an action to run, nothing on top, and the fall over. Call it after a change to
// one of them.
void TileItem::RefreshClickState() { Btn->interactable = ClickEvent && !IsBeCover && !isFalling; }

void TileItem::DestroyTile(bool isPlayAudio, Action onVanished) {
  if (isPlayAudio) {
    VantorUtility::PlayerVibrator(EVibatorType::Short);
    SoundExtension::PlayAudio(SoundType::SFX_DestroyTile_new);
  }
  Delay(outing, kBurstDelay, [this] { PlayEffect("TileDestroyEffect"); });
  Tween(node).Kill();
  Tween(node).ScaleTo(0, kVanishSeconds).SetEase(Ease::OutSine).OnComplete(outing, [this, onVanished] {
    UnSpawnTile();
    Invoke(onVanished);
  });
}

void TileItem::PlayEffect(std::string address) {
  SpawnEffect(outing, std::move(address), 1, node->WorldPosition(), node->Parent());
}

void TileItem::PlayImageAnim(bool isPlay) {
  Node* picture = Image->GetNode();
  Tween tween(picture);
  tween.Kill();
  // A pulse killed halfway leaves the picture enlarged or tilted, so it is set straight even when
  // no new one starts.
  picture->scale = Vec2(1);
  picture->rotation = 0;
  if (!isPlay) return;
  tween.Sequence()
      .AppendInterval(1)
      .Append(tween.ScaleTo(1.24f, 0.6f).SetEase(Ease::OutBack))
      .Append(tween.ShakeRotation(1.2f, 15, 6, 15, false))
      .Append(tween.ScaleTo(1, 0.4f))
      .AppendInterval(2)
      .SetLoops(kForever);
}

void TileItem::PlayPropAbsorbAnim() {
  PlayImageAnim(false);
  SetColor(false);
  // Beside the tile rather than under it, so that no effect rides into the pool with a tile matched soon after.
  PlayEffect("TileAbsorbEffect");
  Tween tween(Image->GetNode());
  // The shiver ends after 0.2 + 0.3 + 4 × 0.1 = 0.9 seconds, upright because the yoyo count is
  // even. The picture then stays enlarged until `kPickUpSeconds`, where it shrinks back.
  tween.Sequence()
      .AppendInterval(0.2f)
      .Append(tween.ScaleTo(1.2f, 0.3f).SetEase(Ease::OutBack))
      .Append(tween.RotateTo(12, 0.1f).SetLoops(4, LoopType::Yoyo))
      .Insert(kPickUpSeconds, tween.ScaleTo(1, 0.2f));
}

}  // namespace pellor
