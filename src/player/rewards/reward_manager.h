#pragma once

#include <map>
#include <span>

#include "engine/core/signal.h"
#include "player/rewards/fly_receivers.h"
#include "player/rewards/panels/reward_panel.h"
#include "player/rewards/reward_area.h"
#include "player/shop/shop_package_data.h"

namespace pellor {

/// What one show asks for beyond its panel and callbacks. It holds for that show alone, and only while the show's
/// owner lives.
struct RewardShowOptions {
  /// Makes the panel's dimming clear.
  bool clearDimming = false;
  /// Runs once, when the panel starts to show.
  Action onPanelStartShow;
};

/// Every reward passes through here (docs/rewards.md). It is saved when it is added and only then shown, so nothing
/// that happens to a show can lose or double it.
class RewardManager final : public Component {
 public:
  /// Made on first use, above the popups.
  static RewardManager& Instance();

  /// Saves the reward as pending and queues it for the next show.
  void AddNeedGetReward(const TotalItemData& rewardType, int rewardNum);
  void AddNeedGetReward(ProductNameType productNameType);
  void AddNeedGetReward(std::span<const TotalItemData> rewardTypeList, std::span<const int> rewardNumList);
  /// Saves without queuing; with `isSyncData`, straight into the main count.
  void SaveRewardData(const TotalItemData& rewardType, int rewardNum, bool isSyncData);

  /// Shows all that is queued, cutting short a show that is still running. With nothing queued it only runs
  /// `onGetRewardComplete`, and answers false. `owner` owns the callbacks and the options; the show runs regardless.
  bool ShowNeedGetRewards(Owner owner, RewardPanelType panelType, bool autoGetReward, Action onGetRewardComplete,
                          Action onStartGetReward = {}, Action onCreatePanelSuccess = {},
                          RewardShowOptions options = {});
  bool ShowNeedGetRewards(RewardPanelType panelType, bool autoGetReward = false) {
    return ShowNeedGetRewards({}, panelType, autoGetReward, {});
  }
  /// Takes the back key while a show loads, and as a tap on the dimming while a panel is up. False when it has no use
  /// for the key.
  bool OnBackKey();
  bool CheckLoadComplete() const { return panelLoads.empty() && GetRewardArea()->CheckLoadComplete(); }
  /// A panel covers the screen, from its set-up to the end of its show.
  bool IsShowingPanel() const { return static_cast<bool>(currentRewardPanel); }
  int NeedGetRewardCount() const { return static_cast<int>(needGetRewardsDic.size()); }
  int GettingRewardCount() const { return static_cast<int>(gettingRewardDic.size()); }

  /// The current panel's own area, or else the default one.
  RewardArea* GetRewardArea() const { return currentRewardArea ? currentRewardArea.Get() : rewardArea.Get(); }
  /// That of the running show, if it has one.
  RewardPanel* GetRewardPanel() const { return currentRewardPanel.Get(); }
  /// Whether the running show asked for a clear dimming.
  bool ClearsDimming() const { return clearDimming.Alive(); }
  /// Null until it has been made.
  RewardPanel* GetRewardPanel(RewardPanelType type) const;
  /// Does nothing for a panel that is already made. Calls back with null on failure.
  void CreateRewardPanel(Owner owner, RewardPanelType type, std::function<void(RewardPanel*)> onCreateComplete);
  void AddRewardFlyObject(FlyReward* icon) { GetRewardArea()->AddRewardFlyObject(icon); }

  /// Ends the running show without its completion. The queue stays.
  void OnReset();
  /// Also drops the queue, the panels and the pooled icons. What was saved stays saved.
  void OnRelease();

  /// A receiver also drops out with its owner, which for a form is its `opening`.
  void RegisterCoinFlyReceiver(Owner owner, ICoinFlyReceiver* receiver);
  void RegisterItemFlyReceiver(Owner owner, IItemFlyReceiver* receiver);
  void RegisterLifeFlyReceiver(Owner owner, ILifeFlyReceiver* receiver);
  bool UnregisterCoinFlyReceiver(const ICoinFlyReceiver* receiver) { return coinFlyReceivers.Remove(receiver); }
  bool UnregisterItemFlyReceiver(const IItemFlyReceiver* receiver) { return itemFlyReceivers.Remove(receiver); }
  bool UnregisterLifeFlyReceiver(const ILifeFlyReceiver* receiver) { return lifeFlyReceivers.Remove(receiver); }
  /// The latest that is on screen. Like those below, null when there is none.
  ICoinFlyReceiver* CoinFlyReceiver() const;
  IItemFlyReceiver* ItemFlyReceiver() const;
  /// The latest, on screen or not.
  ILifeFlyReceiver* LifeFlyReceiver() const;
  IItemFlyReceiver* GetLastReceiverByType(ReceiverType type) const;
  IItemFlyReceiver* GetReceiverByItemType(const TotalItemData& type) const;

  /// How long a show that collects by itself lets its icons be seen first.
  static constexpr float kAutoGetRewardDelay = 0.2f;

 private:
  void Awake() override;
  void SetUpShow(RewardPanel* panel, bool autoGetReward, const Action& onCreatePanelSuccess);
  Routine ShowWhenLoaded(bool autoGetReward);
  void WaitForCollection(bool autoGetReward);
  void ShowGetRewardAnim();
  void EndShow();
  void EndCollection();
  void CutShowShort();
  /// For rewards that will have no flight to count them in.
  void CollectUnseen();

  Ref<RewardArea> rewardArea, currentRewardArea;
  Ref<RewardPanel> currentRewardPanel;
  RewardSet needGetRewardsDic, gettingRewardDic;
  std::map<RewardPanelType, Ref<RewardPanel>> rewardPanelDic;
  /// Who waits for each panel that is loading.
  std::map<RewardPanelType, Signal<RewardPanel*>> panelLoads;
  Scope loading;
  /// Owns every step of the running show.
  Scope show;
  Action onStartGetReward, onGetRewardComplete, onRewardPanelStartShow;
  /// The completion of the show being collected; a new show forgets it.
  Action tempCompleteAction;
  /// The running show's owner, while that show asked for a clear dimming.
  Owner clearDimming;
  ReceiverList<ICoinFlyReceiver> coinFlyReceivers;
  ReceiverList<IItemFlyReceiver> itemFlyReceivers;
  ReceiverList<ILifeFlyReceiver> lifeFlyReceivers;
};

}  // namespace pellor
