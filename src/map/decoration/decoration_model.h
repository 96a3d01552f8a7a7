#pragma once

#include <string>

#include "framework/constant.h"
#include "map/decoration/decoration_tables.h"
#include "player/data/base_model.h"
#include "player/data/insertion_map.h"
#include "player/data/player_data_hooks.h"

namespace pellor {

struct DecorationModelData {
  /// The newest chapter opened so far.
  int DecorationAreaID = 1;
  InsertionMap<int, bool> areaGetRewardDic;
  /// By item id: 0 shabby, 1 decorated.
  InsertionMap<int, int> decorateIDTypeDic;
  /// The chapter that the player chose to decorate; 0 is none yet.
  int DecorationOperatingAreaID = 0;
  bool NeedToShowDecorationViewAnim = false;

  SAVED_MEMBERS(DecorationAreaID, areaGetRewardDic, decorateIDTypeDic, DecorationOperatingAreaID,
                NeedToShowDecorationViewAnim)
};

/// Another chapter is to be shown.
struct ChangeDecorationAreaEventArgs {
  int NewAreaID = 0;
};

/// How far the rooms are decorated, and the rules that follow from that. An item's slot is its place among the rows of
/// its chapter, from 0.
class DecorationModel final : public BaseModel<DecorationModel, DecorationModelData>, public IDecorationProgress {
 public:
  int DecorationAreaID() override { return Data.DecorationAreaID; }
  void SetDecorationAreaID(int areaID);
  int GetMinCommingSoonAreaID() override { return Constant::GameConfig::MaxDecorationArea + 1; }

  /// The chapter on show: the one being viewed, or else the one chosen.
  int GetDecorationOperatingAreaID();
  void SetDecorationOperatingAreaID(int areaID);
  void SetTempDecoratingOperatingAreaID(int areaID);
  void ClearTempDecoratingOperatingAreaID();
  /// The layout of the room on show.
  std::string GetNowAreaResourceName();

  /// Null when there is no such item.
  const DecorateItem* GetTargetDecorationItem(int areaID, int slot) const;
  const DecorateItem* GetTargetDecorationItem(int itemID) const;
  /// -1 for a slot without an item.
  int GetTargetDecorationType(int areaID, int slot);
  int GetTargetDecorationType(const DecorateItem& item) { return Data.decorateIDTypeDic[item.ID]; }
  void SetDecorationType(int areaID, int slot, int value);
  /// Still shabby, with everything that it requires decorated.
  bool GetTargetDecorationItemIsUnlocked(const DecorateItem& item);

  int GetTargetAreaMaxDecorationCount(int areaID) const;
  int GetTargetAreaFinishedDecorationCount(int areaID);
  int GetOperatingAreaFinishDecortionCount() override;
  /// How many of the items on offer the player's stars would pay for, cheapest first.
  int GetOperatingAreaCanDecorateObjectNum();
  bool CheckTargetAreaIsComplete(int areaID) override;

  bool GetTargetAreaGetReward(int areaID) override { return Data.areaGetRewardDic.Get(areaID); }
  void SetTargetAreaGetReward(int areaID, bool taken) { Store(Data.areaGetRewardDic[areaID], taken); }
  bool IsChestWaiting(int areaID) { return CheckTargetAreaIsComplete(areaID) && !GetTargetAreaGetReward(areaID); }
  /// The highest chapter whose chest is taken, or 0.
  int GetHighestFinishedDecorationAreaID() override;

  bool NeedToShowDecorationViewAnim() const { return Data.NeedToShowDecorationViewAnim; }
  void SetNeedToShowDecorationViewAnim(bool value) { Store(Data.NeedToShowDecorationViewAnim, value); }

  /// Saves the unlocked chapter's chest as taken together with what it holds, once.
  void TakeChest();
  /// Shows what `TakeChest` queued, and ends the celebration when it has been collected.
  void CompleteNowArea();

 private:
  int viewedAreaID = 0;
};

/// The chest has been collected, which ends a chapter's celebration.
struct DecorationChestCollectedEventArgs {};

}  // namespace pellor
