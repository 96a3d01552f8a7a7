#pragma once

#include "framework/ui/center_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/lists/scroll_area.h"

namespace pellor {

class DecorationPanel;

/// The list of chapters, the newest on top. The next chapter is unlocked here, with some ceremony, the first time that
/// the list opens after a chest.
class DecorationViewPanel final : public CenterForm {
 public:
  /// Each waits for the chapter's room, and is ignored while the list is busy.
  void Decorate(int areaID);
  void View(int areaID);

  bool ShowUnlockNewAreaAnim() const { return showUnlockNewAreaAnim; }
  /// The chapter whose card still shows its old picture, waiting to be wiped; 0 for none.
  int AreaAwaitingWipe() const { return areaAwaitingWipe; }

  bool CheckInitComplete() override;
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnEscapeBtnClicked() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  /// Null for a chapter whose row is out of sight.
  DecorationPanel* CardOf(int areaID) const;
  Routine PlayUnlockSequence();
  Routine OpenWhenRoomIsBuilt(bool onlyToView);

  Ref<ScrollArea> scrollArea;
  Ref<DelayButton> closeBtn;
  bool inAnim = false;
  bool showUnlockNewAreaAnim = false;
  int areaAwaitingWipe = 0;
};

}  // namespace pellor
