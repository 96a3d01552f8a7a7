#include "events/climb/climb_beanstalk_go.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "events/climb/climb_beanstalk_menu.h"
#include "events/climb/climb_beanstalk_task_manager.h"

namespace pellor {

PELLOR_COMPONENT(ClimbBeanstalkGO);

namespace {

constexpr int kChestTypes = 4;
constexpr float kTopRowExtraHeight = 200;
constexpr float kTuckSeconds = 0.2f;

}  // namespace

std::string ChestOpenAnimName(int chestType) { return fmt::format("{0:02}", std::clamp(chestType, 1, kChestTypes)); }

void ClimbBeanstalkGO::Bind(Binder& bind) {
  BIND(finishIcon, platformImage, chestSkeleton, chestShadow, stageText, chestButton, tick, contentRoot, leftPosRef,
       rightPosRef, lightSkeleton);
  bind.Optional("leaf", leaf);
  bind.Optional("decorationFor4x", decorationFor4x);
  bind.Optional("decorationFor2x", decorationFor2x);
}

void ClimbBeanstalkGO::Init(const ClimbBeanstalkTaskDatas& stageData, ClimbBeanstalkMenu* menu) {
  data = stageData;
  climbBeanstalkMenu = menu;
  chestButton->onClick.Set(this, [this] { OnChestButtonClick(); });
  stageText->SetText(std::to_string(data.TargetNum));
  InitChest();
  ChangeToLeftOrRightAccordingToParity();
  lightSkeleton->Play("idle02", true);
  lightSkeleton->SetTrackTime(Random::Shared().Range(0.0f, 5.0f));
  Refresh(menu->IsLit(data.TargetNum), true);
}

void ClimbBeanstalkGO::InitChest() {
  const bool claimed = Climb().HighestClaimRewardNum() >= data.TargetNum;
  platformImage->SetActive(data.HasChest());
  chestSkeleton->GetNode()->SetActive(data.HasChest());
  tick->SetActive(data.HasChest() && claimed);
  chestButton->GetNode()->SetActive(data.HasChest() && !claimed);
  chestShadow->SetActive(data.HasChest() && !claimed);
  if (data.HasChest()) chestSkeleton->Play(ChestOpenAnimName(data.ChestType) + (claimed ? "-2" : "-3"));
}

void ClimbBeanstalkGO::ChangeToLeftOrRightAccordingToParity() {
  const bool isEven = data.TargetNum % 2 == 0, isFourth = data.TargetNum % 4 == 0;
  contentRoot->SetLocalPosition((isEven ? rightPosRef : leftPosRef)->LocalPosition());
  if (!leaf) return;
  // The leaf is drawn once, and turned to face the side its node stands on, so the stalk winds from side to side.
  leaf->yaw = isEven ? 0 : 180;
  decorationFor4x->SetActive(isFourth);
  decorationFor2x->SetActive(isEven && !isFourth);
}

void ClimbBeanstalkGO::Refresh(bool isFinished, bool isSkipAnim) {
  const bool lightsUp = isFinished && !finishIcon->ActiveSelf();
  finishIcon->SetActive(isFinished);
  stageText->SetPreset(isFinished ? "Btn_Green" : "Btn_Yellow");
  // A node that lights up as the portrait passes gives a short pulse, so each step of the climb is seen.
  if (lightsUp && !isSkipAnim) Tween(finishIcon->Parent()).ScaleThrough({{1.35f, 0.12f}, {1, 0.2f}});
}

void ClimbBeanstalkGO::HideChest() {
  chestSkeleton->GetNode()->SetActive(false);
  chestShadow->SetActive(false);
}

void ClimbBeanstalkGO::OnChestButtonClick() {
  if (!climbBeanstalkMenu) return;
  climbBeanstalkMenu->ShowRewardTip(data.TargetNum, data.RewardTypeList(), data.RewardNumList(),
                                    chestButton->GetNode()->WorldPosition());
}

ClimbBeanstalkScrollColumn::ClimbBeanstalkScrollColumn(ScrollArea* area, ClimbBeanstalkTaskDatas data,
                                                       ClimbBeanstalkMenu* menu)
    : PooledColumn(area, area->recycleWidth + (area->Count() == 0 ? kTopRowExtraHeight : 0), area->Count(),
                   area->Count() == 0 ? "ClimbBeanstalkDestinationGO" : "ClimbBeanstalkGO", "ClimbBeanstalkColumnPool"),
      m_Data(std::move(data)),
      menu(menu) {}

void ClimbBeanstalkScrollColumn::Refresh() {
  if (instance) Widget()->Refresh(menu->IsLit(Stage()), false);
}

// A node's leaf and what stands on it fade out as they pass into the clouds at the top of the screen, and back in as
// they come out, so the stalk seems to grow out of the sky rather than be cut off by it.
void ClimbBeanstalkGO::TuckUnder(float edge, float seconds) {
  const Picture* picture = leaf ? leaf->GetComponentInChildren<Picture>() : nullptr;
  if (!picture) return;
  const Rect box = picture->GetNode()->CanvasRect();
  const bool shows = edge - box.min.y >= box.Size().y / 2;
  const float step = seconds > 0 ? seconds / kTuckSeconds : 1;
  for (const Ref<Node>& part : {leaf, contentRoot, decorationFor2x, decorationFor4x}) {
    if (part) part->alpha = std::clamp(part->alpha + (shows ? step : -step), 0.0f, 1.0f);
  }
}

}  // namespace pellor
