/*
 * Pops a small box open at a world position, with a text that `OnInit` picks for a collected or a
 * locked reward.
 */
#include "player/rewards/panels/task_reward_prompt_box.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(TaskRewardPromptBox);

void TaskRewardPromptBox::Bind(Binder& bind) { BIND(promptText); }

void TaskRewardPromptBox::OnInit(bool isGet) {
  // The locked line speaks of clearing tiles, the matter of this game.
  promptText->SetTerm(isGet ? "Reward.Already collected" : "Reward.Still locked");
}

void TaskRewardPromptBox::OnShow(Vec2 worldPosition) {
  // Stops a pop that is still running, so two tweens don't fight over the scale when the box is
  // shown again.
  OnReset();
  node->SetWorldPosition(worldPosition);
  node->scale = Vec2(0);
  node->SetActive(true);
  Tween(node).ScaleThrough({{1.1f, 0.2f}, {1, 0.2f}});
}

void TaskRewardPromptBox::OnHide() { node->SetActive(false); }

void TaskRewardPromptBox::OnReset() { Tween(node).Kill(); }

}  // namespace pellor
