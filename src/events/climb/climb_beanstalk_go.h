#pragma once

#include "engine/animation/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/climb/climb_beanstalk_tables.h"
#include "widgets/lists/scroll_column.h"

/// One node of the beanstalk: its row in the list, and the pooled widget that draws it.
namespace pellor {

class ClimbBeanstalkMenu;

/// The clip in which a chest of that type opens. With "-2" it stands open, with "-3" closed. A type beyond 1 to 4 takes
/// the nearest, so that every chest has a clip.
std::string ChestOpenAnimName(int chestType);

/// A leaf with the node's number and perhaps a chest. It only shows: the screen claims chests from their data.
class ClimbBeanstalkGO final : public Component {
 public:
  void Init(const ClimbBeanstalkTaskDatas& stageData, ClimbBeanstalkMenu* menu);
  void Refresh(bool isFinished, bool isSkipAnim);
  void Release() { climbBeanstalkMenu = nullptr; }

  Vec2 ChestPosition() const { return chestSkeleton->GetNode()->WorldPosition(); }
  /// For when the reward panel has taken the chest over.
  void HideChest();
  /// Fades the leaf and all that stands on it out while less than half the leaf shows below `edge`, a height on the
  /// canvas under which clouds cover the stalk, and in again as it comes out: a leaf cut by the clouds would peek as
  /// a sliver. No fade takes `seconds` of 0.
  void TuckUnder(float edge, float seconds);

 private:
  void Bind(Binder& bind) override;
  void InitChest();
  void ChangeToLeftOrRightAccordingToParity();
  void OnChestButtonClick();

  Ref<Node> finishIcon, platformImage;
  Ref<Skeleton> chestSkeleton;
  Ref<Node> chestShadow;
  Ref<Text> stageText;
  Ref<Button> chestButton;
  Ref<Node> tick, contentRoot, leftPosRef, rightPosRef;
  /// The top node has none of these.
  Ref<Node> leaf, decorationFor4x, decorationFor2x;
  Ref<Skeleton> lightSkeleton;

  ClimbBeanstalkTaskDatas data;
  Ref<ClimbBeanstalkMenu> climbBeanstalkMenu;
};

class ClimbBeanstalkScrollColumn final : public PooledColumn {
 public:
  /// Rows are added from the top node down.
  ClimbBeanstalkScrollColumn(ScrollArea* area, ClimbBeanstalkTaskDatas data, ClimbBeanstalkMenu* menu);

  int Stage() const { return m_Data.TargetNum; }
  /// Null while the row is out of sight.
  ClimbBeanstalkGO* Widget() const { return instance ? instance->GetComponent<ClimbBeanstalkGO>() : nullptr; }
  void Refresh() override;

 private:
  void OnSpawn() override { Widget()->Init(m_Data, menu); }
  void OnUnspawn() override { Widget()->Release(); }

  ClimbBeanstalkTaskDatas m_Data;
  ClimbBeanstalkMenu* menu;
};

}  // namespace pellor
