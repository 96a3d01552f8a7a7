#pragma once

#include <vector>

#include "events/climb/climb_beanstalk_entrance.h"
#include "events/wheel/turntable_entrance.h"
#include "framework/ui/center_form.h"
#include "league/screens/person_rank_entrance.h"
#include "map/home/help_button.h"
#include "map/home/map_level_btn.h"
#include "map/idle_finger.h"
#include "player/rewards/fly_receivers.h"

namespace pellor {

/// The home screen, over the room: the play button, the way into decorating, and each feature's entrance from the level
/// that unlocks it. Rewards other than coins and stars fly to its play button.
class MapTopPanelManager final : public CenterForm, public IItemFlyReceiver {
 public:
  void ShowLevelBtnAnim(Owner owner = {}, Action finishAction = {}) {
    levelButton->PlayLevelAnim(std::move(owner), std::move(finishAction));
  }
  void SetLeaderBoardBtnState() { personRankEntrance->Refresh(); }
  Node* GetChangeBGBtnTrans() const { return ChangeBG_Btn->GetNode(); }
  Node* GetLevelBtnTrans() const { return levelButton->GetNode(); }

  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide() override;

  Node* GetReceiverObject() const override { return node; }
  Vec2 GetItemTargetPos(const TotalItemData&) const override { return GetLevelBtnTrans()->WorldPosition(); }
  void OnFlyHit(const TotalItemData& type) override;
  void OnFlyEnd(const TotalItemData& type) override;

  Ref<ClimbBeanstalkEntrance> climbBeanstalkEntrance;

 private:
  void Bind(Binder& bind) override;
  /// An `Action` as user data is run.
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void BindButtons();
  void RefreshEntrances();
  void OpenBackgroundChooser();
  void OnDailyAdClick();
  void RewardAdEarned(std::string_view tag);
  void MoveOffScreen();
  void StopSliding();
  Routine Shine();

  Ref<Node> TopTrans, LeftTrans, RightTrans, BottomTrans;
  /// They grow as the screen slides in.
  std::vector<Ref<Node>> popping;
  Ref<DelayButton> Chapter_Btn, Setting_Btn, RemoveAds_btn, ChangeBG_Btn, DaliyGift_Btn, Objective_Btn,
      DaliyWatchAds_Btn;
  Ref<Node> SettingRedPoint_Obj, changeImgRedPoint, shine;
  Ref<Text> DaliyWatchCount_Text;
  Ref<MapLevelBtn> levelButton;
  Ref<HelpButton> helpButton;
  Ref<PersonRankEntrance> personRankEntrance;
  Ref<IdleFinger> idleFinger;
  Ref<TurntableEntrance> turntableEntrance;
};

}  // namespace pellor
