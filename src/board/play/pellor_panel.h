#pragma once

#include <memory>
#include <vector>

#include "board/play/praise.h"
#include "board/play/prop_offer.h"
#include "board/play/rack_warning.h"
#include "board/props/prop_bar.h"
#include "board/tiles/board_stage.h"
#include "events/daily/prop_offer_host.h"
#include "framework/ui/center_form.h"
#include "player/rewards/fly_receivers.h"

namespace pellor {

struct WellDoneData;

/// The screen on which the player's current level is played (docs/board.md). Each opening is a fresh attempt, and
/// nothing of one outlives the form's release.
class PellorPanel final : public CenterForm, public IItemFlyReceiver, public IPropOfferHost {
 public:
  struct TileCount {
    int remaining = 0;
    int total = 0;
  };

  PellorPanel();
  ~PellorPanel() override;

  /// Null while no level is open, and then the calls below do nothing.
  Attempt* CurrentAttempt() const;
  TileCount SurplusNum() const;
  /// Forcing ends the level whatever the board holds.
  void CheckWin(bool isForce);
  void CheckLose(bool isForce);
  /// Between a win or a loss and its popup, when the level's settings must not open.
  bool IsOutcomePending() const;

  void RecordWatchAds() override;
  std::vector<TotalItemType> GetCanUseSkills() override;
  void GetSkillAction(TotalItemType type) override;

  Node* GetReceiverObject() const override { return node; }
  Vec2 GetItemTargetPos(const TotalItemData& item) const override;
  void OnFlyEnd(const TotalItemData& item) override { propBar.OnFlyEnd(item); }

  void OnShowInit() override;
  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  struct Play;

  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void StartLevel();
  void DressForLevel(const Attempt& attempt);
  void CentreBoard(const BoardState& board);
  void Listen(Attempt& attempt);
  void RefreshRack();
  void RefreshLevelBar();
  void ShowGamePlayGuide();
  void OnResumed();
  Routine WinAnim(WellDoneData win);
  Routine ShowLoseItemPanel();
  void ContinueLevel();

  BoardStage stage;
  PropBar propBar;
  PropOffer propOffer;
  RackWarning rackWarning;
  Praise praise;
  Ref<GlyphonLocalize> Level_Text;
  Ref<Picture> LevelBar_Image, SettingImage;
  std::vector<Sprite> SettingSprites;
  Ref<DelayButton> Setting_Btn, Editor_Btn;
  Ref<Node> CanvasGroup, Top, Bottom, Prop_Parent, LevelBarOverPos_Trans, BoardRoom, BoardCentre;

  std::unique_ptr<Play> play;
  Scope resumeCheck;
};

}  // namespace pellor
