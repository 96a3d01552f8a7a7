/*
 * Saves rewards when they are added, queues them, and presents the queue in one show at a time. A
 * show takes the queue over, finds or loads its panel, fills the reward area and waits for the
 * icons. It then waits for a tap or a short delay before the icons fly to the registered
 * receivers. A filled `gettingRewardDic` marks a running show, and the scope `show` owns its
 * steps, so cancelling that scope stops them. Completions run after the reset, which lets them
 * start another show.
 */
#include "player/rewards/reward_manager.h"

#include "engine/core/log.h"
#include "framework/events/event_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/resources/resource_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/data/player_data_hooks.h"

namespace pellor {
namespace {

Node* CreateStretched(Node* parent, std::string name) {
  Node* child = parent->CreateChild(std::move(name));
  child->Stretch();
  return child;
}

// An empty action stays empty instead of becoming a guarded call to nothing.
Action Owned(const Owner& owner, Action action) { return action ? Guarded(owner, std::move(action)) : Action(); }

constexpr auto kOnScreen = [](const auto& receiver) {
  const Node* object = receiver.GetReceiverObject();
  return object && object->ActiveInHierarchy();
};

}  // namespace

// The UI must be up before the first call, because the manager is created inside one of its
// layers.
RewardManager& RewardManager::Instance() {
  static Ref<RewardManager> instance;
  if (!instance) {
    Node* layer = GameManager::UI->GetLayer(UILayer::RewardPanels);
    instance = CreateStretched(layer, "RewardManager")->AddComponent<RewardManager>();
  }
  return *instance;
}

void RewardManager::Awake() { rewardArea = CreateStretched(node, "rewardArea")->AddComponent<RewardArea>(); }

// Adding 50 coins and then 30 queues one entry of 80, so they share an icon. The removal of ads is
// saved but not queued, and so gets no icon.
void RewardManager::AddNeedGetReward(const TotalItemData& rewardType, int rewardNum) {
  if (rewardNum == 0) return;
  SaveRewardData(rewardType, rewardNum, false);
  if (rewardType != TotalItemData::RemoveAds) needGetRewardsDic[rewardType] += rewardNum;
}

void RewardManager::AddNeedGetReward(ProductNameType productNameType) {
  for (const ItemData& item : PackageContents(productNameType)) AddNeedGetReward(item.type, item.num);
}

void RewardManager::AddNeedGetReward(std::span<const TotalItemData> rewardTypeList,
                                     std::span<const int> rewardNumList) {
  // Checked before anything is added, so mismatched lists save nothing at all.
  if (rewardTypeList.size() != rewardNumList.size()) {
    return Log::Error("AddNeedGetReward Fail.rewardTypeList count not match rewardNumList count");
  }
  for (size_t index = 0; index < rewardTypeList.size(); ++index) {
    AddNeedGetReward(rewardTypeList[index], rewardNumList[index]);
  }
}

// Skins and the removal of ads go straight to the player data, whatever `isSyncData` and the
// number say. Other items wait as pending counts unless `isSyncData` is set.
void RewardManager::SaveRewardData(const TotalItemData& rewardType, int rewardNum, bool isSyncData) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  switch (rewardType.Type()) {
    case TotalItemType::Item_BgID: return player.BuyBGID(rewardType.RefID);
    case TotalItemType::Item_TileID: return player.BuyTileID(rewardType.RefID);
    case TotalItemType::RemoveAds: PlayerDataHooks::Instance().onRemoveAds.Emit(); return player.SetIsRemoveAds(true);
    default:
      if (!isSyncData) return player.AddAdditionalItem(rewardType, rewardNum);
      player.AddItemNum(rewardType, rewardNum);
      GameManager::Event->Fire(CoinNumChangeEventArgs{});
  }
}

bool RewardManager::ShowNeedGetRewards(Owner owner, RewardPanelType panelType, bool autoGetReward, Action onComplete,
                                       Action onStart, Action onCreatePanelSuccess, RewardShowOptions options) {
  // The earlier show's completion may itself start one.
  while (GettingRewardCount() > 0) CutShowShort();

  onComplete = Owned(owner, std::move(onComplete));
  if (NeedGetRewardCount() == 0) {
    Log::Debug("NeedGetRewardCount is less than 0");
    Invoke(onComplete);
    return false;
  }
  tempCompleteAction = nullptr;
  Log::Debug("tempCompleteAction set Null！");

  const bool unlock = panelType == RewardPanelType::SkillUnlockRewardPanel;
  const SoundType sound = unlock ? SoundType::SFX_DecorationObjectFinished : SoundType::SFX_shopBuySuccess;
  SoundExtension::PlayAudio(sound);
  Log::Debug("PlaySound:{0}", EnumName(sound));

  // Rewards added from here on go into an empty queue and belong to the next show.
  gettingRewardDic = std::exchange(needGetRewardsDic, {});
  onGetRewardComplete = std::move(onComplete);
  onStartGetReward = Owned(owner, std::move(onStart));
  onRewardPanelStartShow = Owned(owner, std::move(options.onPanelStartShow));
  if (options.clearDimming) clearDimming = owner;
  const Action onCreated = Owned(owner, std::move(onCreatePanelSuccess));
  // A panel that exists is set up within this call, so `onCreated` runs before the method returns.
  // Otherwise it runs after the load.
  if (panelType == RewardPanelType::None || GetRewardPanel(panelType)) {
    SetUpShow(GetRewardPanel(panelType), autoGetReward, onCreated);
    return true;
  }
  // The wait belongs to `show`, but the load itself to `loading`. If this show is cut short, the
  // callback is dropped and the panel is still kept for later.
  CreateRewardPanel(show, panelType, [this, autoGetReward, onCreated](RewardPanel* panel) {
    if (panel) return SetUpShow(panel, autoGetReward, onCreated);
    // No icon will fly without the panel, so the counts are merged here, and the completion still
    // runs.
    CollectUnseen();
    EndShow();
  });
  return true;
}

void RewardManager::SetUpShow(RewardPanel* panel, bool autoGetReward, const Action& onCreatePanelSuccess) {
  if (panel) {
    panel->OnInit(autoGetReward);
    currentRewardPanel = panel;
    // Must be set before `GetRewardArea` is used below, so that the icons go to the panel's own
    // area if it has one.
    currentRewardArea = panel->CustomRewardArea();
    panel->SetClearBgActive(true);
  }
  GetRewardArea()->OnInit(gettingRewardDic, autoGetReward);
  Launch(show, ShowWhenLoaded(autoGetReward));
  Invoke(onCreatePanelSuccess);
}

Routine RewardManager::ShowWhenLoaded(bool autoGetReward) {
  // Lets at least one frame pass before the first check. The check also waits for panels that are
  // loading for other callers.
  do co_await NextFrame();
  while (!CheckLoadComplete());

  // Some reward has no icon, for example two icons for three rewards, so the counts are merged now
  // instead of relying on a flight.
  if (GetRewardArea()->IconCount() < GettingRewardCount()) CollectUnseen();
  if (GetRewardArea()->IconCount() == 0) {
    EndShow();
  } else if (currentRewardPanel) {
    // The wait for a tap or the delay starts when the panel reports its icons shown. The guard
    // drops that report if the show has ended by then.
    currentRewardPanel->OnShow(GetRewardArea(), Guarded(show, [=, this] { WaitForCollection(autoGetReward); }));
    InvokeOnce(onRewardPanelStartShow);
  } else {
    // Without a panel the wait starts together with the pop-ins, so the first flights may begin
    // before the last icons appear.
    GetRewardArea()->OnShow({});
    WaitForCollection(autoGetReward);
  }
}

void RewardManager::WaitForCollection(bool autoGetReward) {
  const Action collect = Guarded(show, [this] { ShowGetRewardAnim(); });
  if (autoGetReward) return Delay(show, kAutoGetRewardDelay, collect);
  if (currentRewardPanel) return currentRewardPanel->SetOnClickEvent(collect);
  Log::Error("Can't click get reward because currentRewardPanel is null");
  // There is no panel to tap, so the show collects at once rather than stay open for good.
  collect();
}

void RewardManager::ShowGetRewardAnim() {
  // A new scope, so that a second tap finds the collect action dead.
  show.Cancel();
  // Identifies this collection. The start callback may reset the manager or begin another show,
  // which cancels the scope, and the check below then stops this one.
  const Owner collection = show;
  InvokeOnce(onStartGetReward);
  if (!collection.Alive()) return;
  // Copied, not moved: a show cut short in flight is completed by `EndShow` from
  // `onGetRewardComplete`, and `ShowNeedGetRewards` then clears this copy.
  tempCompleteAction = onGetRewardComplete;

  const Action fly = Guarded(show, [this] {
    // Merges the counts before the icons set off. The area's `OnHide` merges again, which takes in
    // anything added meanwhile.
    GameManager::PlayerData->SyncAllItemData();
    GetRewardArea()->ShowGetRewardAnim(Guarded(show, [this] { EndCollection(); }));
  });
  if (!currentRewardPanel) return fly();
  currentRewardPanel->ClearOnClickEvent();
  // The icons set off when the panel reports that it has hidden.
  currentRewardPanel->OnHide(false, fly);
}

void RewardManager::EndShow() {
  // Taken out first because `OnReset` clears it, and run last so that it finds no show running and
  // may start one.
  const Action complete = std::exchange(onGetRewardComplete, nullptr);
  OnReset();
  Invoke(complete);
}

// A show without a completion action is reset all the same, so that the back key finds no hidden panel current.
void RewardManager::EndCollection() {
  const Action complete = std::exchange(tempCompleteAction, nullptr);
  OnReset();
  Invoke(complete);
}

// `EndShow` empties `gettingRewardDic`, which ends the caller's loop unless the completion has
// started a show of its own.
void RewardManager::CutShowShort() {
  Log::Error("Getting reward anim not finish");
  if (currentRewardPanel) {
    currentRewardPanel->ClearOnClickEvent();
    currentRewardPanel->OnHide(true, {});
  }
  // Merging takes in all pending counts, the queued ones too. With a queue it is left to the show
  // about to start, so those rewards aren't counted before their icons appear.
  if (NeedGetRewardCount() == 0) CollectUnseen();
  // The stars of a show cut short never land, so the star bars read the saved count again rather than keep the old.
  GameManager::Event->Fire(StarNumRefreshEventArgs{});
  EndShow();
}

// Merges the counts, then tells the coin receiver and the star bars, which would otherwise wait
// for icons to land.
void RewardManager::CollectUnseen() {
  GameManager::PlayerData->SyncAllItemData();
  if (ICoinFlyReceiver* receiver = CoinFlyReceiver()) receiver->OnCoinFlyEnd();
  GameManager::Event->Fire(StarNumRefreshEventArgs{});
}

bool RewardManager::OnBackKey() {
  // Swallows the key while loading, so it doesn't act on the screen below.
  if (!CheckLoadComplete()) return true;
  if (!currentRewardPanel) return false;
  // Goes through the button, so the key does what a tap does at that stage of the show.
  currentRewardPanel->blackBg->clickButton->Click();
  return true;
}

RewardPanel* RewardManager::GetRewardPanel(RewardPanelType type) const {
  const auto found = rewardPanelDic.find(type);
  return found != rewardPanelDic.end() ? found->second.Get() : nullptr;
}

void RewardManager::CreateRewardPanel(Owner owner, RewardPanelType type,
                                      std::function<void(RewardPanel*)> onCreateComplete) {
  if (GetRewardPanel(type)) return;
  // Read before `panelLoads[type]` creates the entry. A later request for the same panel joins the
  // waiters instead of loading it twice.
  const bool underWay = panelLoads.contains(type);
  panelLoads[type].Add(std::move(owner), std::move(onCreateComplete));
  if (underWay) return;

  const auto finish = [this, type](Node* built) {
    RewardPanel* panel = built ? built->GetComponent<RewardPanel>() : nullptr;
    if (panel) {
      // A new panel's node stays active, so its parts are hidden at once. It is stored before the
      // waiters run, so they can already look it up.
      panel->OnHide(true, {});
      rewardPanelDic[type] = panel;
    } else {
      Log::Error("load {0} fail", EnumName(type));
      if (built) built->Destroy();
    }
    // Removes the entry before calling the waiters, so they see this load as finished and can ask
    // again after a failure.
    panelLoads.extract(type).mapped().Emit(panel);
  };
  GameManager::Resource->InstantiateAsync(loading, std::string(EnumName(type)), node, finish,
                                          [finish](LoadResourceStatus, const std::string&) { finish(nullptr); });
}

void RewardManager::OnReset() {
  show.Cancel();
  gettingRewardDic.clear();
  // The sheet and the area are dealt with while the current panel and area are still known;
  // clearing those first would reset the default area instead.
  if (currentRewardPanel) currentRewardPanel->SetClearBgActive(false);
  GetRewardArea()->OnReset();
  currentRewardArea = nullptr;
  currentRewardPanel = nullptr;
  onGetRewardComplete = onRewardPanelStartShow = onStartGetReward = nullptr;
  clearDimming = {};
  for (const auto& [type, panel] : rewardPanelDic) panel->OnReset();
}

void RewardManager::OnRelease() {
  // Comes before `OnReset`, which forgets a panel's own area.
  GetRewardArea()->OnRelease();
  OnReset();
  needGetRewardsDic.clear();
  loading.Cancel();
  // Cancelled loads won't remove their entries, and `CheckLoadComplete` would stay false if they
  // were left.
  panelLoads.clear();
  for (const auto& [type, panel] : std::exchange(rewardPanelDic, {})) {
    panel->OnRelease();
    GameManager::Resource->ReleaseInstance(panel->GetNode());
  }
  for (const char* pool : {"DefaultFlyReward", "CoinFlyReward", "LifeFlyReward"}) {
    GameManager::ObjectPool->DestroyObjectPool(pool);
  }
}

void RewardManager::RegisterCoinFlyReceiver(Owner owner, ICoinFlyReceiver* receiver) {
  if (!coinFlyReceivers.Add(std::move(owner), receiver)) Log::Warning("coinflyreceiver already registered");
}

void RewardManager::RegisterItemFlyReceiver(Owner owner, IItemFlyReceiver* receiver) {
  if (!itemFlyReceivers.Add(std::move(owner), receiver)) Log::Warning("ItemFlyReceiver already registered");
}

void RewardManager::RegisterLifeFlyReceiver(Owner owner, ILifeFlyReceiver* receiver) {
  if (!lifeFlyReceivers.Add(std::move(owner), receiver)) Log::Warning("lifeflyreceiver already registered");
}

// A receiver that is off screen is passed over for an earlier one that is visible, so coins fly to
// something the player sees.
ICoinFlyReceiver* RewardManager::CoinFlyReceiver() const { return coinFlyReceivers.Latest(kOnScreen); }

IItemFlyReceiver* RewardManager::ItemFlyReceiver() const { return itemFlyReceivers.Latest(kOnScreen); }

ILifeFlyReceiver* RewardManager::LifeFlyReceiver() const {
  return lifeFlyReceivers.Latest([](const ILifeFlyReceiver&) { return true; });
}

IItemFlyReceiver* RewardManager::GetLastReceiverByType(ReceiverType type) const {
  return itemFlyReceivers.Latest([type](const IItemFlyReceiver& other) { return other.GetReceiverType() == type; });
}

// Stars have receivers of their own, and all other items share the common type.
IItemFlyReceiver* RewardManager::GetReceiverByItemType(const TotalItemData& type) const {
  return GetLastReceiverByType(type == TotalItemData::Star ? ReceiverType::Star : ReceiverType::Common);
}

}  // namespace pellor
