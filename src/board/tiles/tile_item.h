#pragma once

#include "board/rules/layer_map.h"
#include "board/tiles/tile_delay_button.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"

namespace pellor {

/// Which tile a view shows. Layer and cell are 0 once it has left the board.
struct TileItemData {
  int Layer = 0;
  int MapID = 0;
  /// Its kind.
  int TileID = 0;
  TileMoveDirectionType MoveIndex = TileMoveDirectionType::None;
};

/// The view of one tile, with every animation that involves no other. What covers what is `BoardState`'s to say.
class TileItem final : public Component {
 public:
  static constexpr float kPickUpSeconds = 1.3f;

  /// Builds enough for the largest level, which would otherwise cost the frame that starts it.
  static void ReserveTiles();
  /// From the pool. Null when the layout cannot be built.
  static TileItem* SpawnTile(Node* parent);
  /// Back to the pool, dropping whatever it was doing.
  void UnSpawnTile();

  /// Stops the tile where it is and gives it a new role. Without a `clickEvent` it takes no taps.
  void Init(const TileItemData& data, bool isBeCover, Action clickEvent);
  /// Puts a new tile on the board, where it takes taps once it has landed.
  void InitByAnim(const TileItemData& data, bool isBeCover, Action clickEvent, Vec2 target, bool isHaveAnim);
  /// Takes its picture from the current skin.
  void SetImage();
  void SetColor(bool isBeCover);
  const TileItemData& GetData() const { return Data; }
  bool IsClickable() const { return Btn->interactable; }

  /// Bursts, then goes back to the pool.
  void DestroyTile(bool isPlayAudio, Action onVanished = {});
  /// The pulse of the idle hint.
  void PlayImageAnim(bool isPlay);
  /// The shiver in the magnet's grip, `kPickUpSeconds` long.
  void PlayPropAbsorbAnim();

 private:
  void Bind(Binder& bind) override;
  float FallDelay() const;
  void PlayEffect(std::string address);
  void Tint(float brightness);
  void RefreshClickState();

  float YDelay = 0.02f;
  float XDelay = 0.04f;
  float LayerDelay = 0.06f;
  float TotalAnimTime = 0.8f;
  Ref<Picture> Image, Face;
  Ref<TileDelayButton> Btn;

  TileItemData Data;
  Action ClickEvent;
  bool IsBeCover = false;
  bool isFalling = false;
  /// Owns what the tile does between leaving the pool and going back.
  Scope outing;
};

}  // namespace pellor
