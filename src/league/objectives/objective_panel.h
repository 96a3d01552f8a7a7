#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/ui/toggle.h"
#include "framework/ui/center_form.h"
#include "player/bars/coin_bar_manager.h"
#include "player/items/total_item_data.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/lists/loop_scroll_view.h"

namespace pellor {

/// The objectives screen: a daily and an all-time tab, each a list with a dot while something can be claimed.
class ObjectivePanel : public CenterForm {
 public:
  bool IsAllTime() const { return curToggleIndex == kAllTimeTab; }

  /// How long a row waits before it slides in; none when it has already done so on this tab.
  std::optional<float> TakeEntryDelay(int id);
  void OnEntryComplete() { ++animCompleteNum; }
  void ShowRewardTip(ItemData reward, Vec2 worldPosition);
  /// Shrinks a claimed row away, with the rows below following, and then shows the list without it.
  void CloseUp(ListCell& claimed);

  /// The coin bar and the avatar share a corner. Each stays until every request for it has been taken back.
  void ShowCoinBar();
  void HideCoinBar(float delay) { Dismiss(coinBar, delay); }
  void ShowHeadPortrait();
  void HideHeadPortrait(float delay) { Dismiss(headPortrait, delay); }

  void OnHide() override;

 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

 private:
  static constexpr int kDailyTab = 0;
  static constexpr int kAllTimeTab = 1;

  struct CornerWidget {
    Ref<Node> node;
    int requests = 0;
    Scope hiding;
  };

  int FirstTab() const;
  void SwitchTo(int tab);
  void EnterTab(int tab);
  void FillList();
  void RefreshWarningIcon();
  LoopScrollView& List() const { return *scrollViews[curToggleIndex]; }
  static void Summon(CornerWidget& widget, CornerWidget& other);
  static void Dismiss(CornerWidget& widget, float delay);

  Ref<DelayButton> closeButton;
  /// By tab.
  std::vector<Ref<LoopScrollView>> scrollViews;
  std::vector<Ref<Toggle>> allToggles;
  std::vector<Ref<Node>> warningIcons;
  Ref<Node> allDone;
  CornerWidget coinBar, headPortrait;

  int curToggleIndex = kDailyTab;
  /// The toggles keep their states from one opening to the next.
  bool openedBefore = false;
  std::set<int> enteredIds;
  int animCompleteNum = 0;
  Scope closingUp;
};

}  // namespace pellor
