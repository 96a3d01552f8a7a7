#pragma once

#include <string>
#include <vector>

#include "map/decoration/decoration_tables.h"
#include "map/decoration/room/decoration_object.h"

namespace pellor {

/// A chapter's room: its slots, in the order of the chapter's items, and the people who stand in it.
class DecorationArea final : public Component {
 public:
  /// Shows every slot as it is saved.
  void OnInit();
  void OnRelease();
  void FinishUpgradeAnims();

  /// Plays the change of an item that has been paid for, and then calls back.
  void FirstTimeDecorate(int slot, Action onChanged);
  void PlayCharacterAction();
  /// The item's own sound, or else perhaps one of the room's, never the same twice running.
  void PlayCharacterSound(const DecorateItem& item);

  /// The people step out of the room while their portraits tell a story.
  void FadePeople(float alpha, float seconds);

  void HighlightOfferedItems();
  void ClearHighlights();
  /// World positions, by slot.
  std::vector<Vec2> GetAllUnlockBtnPosition() const;

  int areaId = 0;

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<DecorationObject>> decorationObjects;
  std::vector<std::string> audioForCharacterActiveAnim;
  std::string lastCharacterSound;
};

}  // namespace pellor
