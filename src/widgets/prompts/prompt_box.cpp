#include "widgets/prompts/prompt_box.h"

#include <algorithm>
#include <array>

#include "engine/layout/binder.h"
#include "engine/scene/screen.h"
#include "framework/tasks/task_component.h"
#include "widgets/prompts/pop_in.h"

namespace pellor {

PELLOR_COMPONENT(PromptBox);
PELLOR_COMPONENT(TextPromptBox);
PELLOR_COMPONENT(ButtonPromptBox);

namespace {

constexpr float kSecondLayoutDelay = 0.02f;
constexpr float kScreenMargin = 16;
/// The bubble's picture stands this far out of the box on either side, so that the content keeps clear of its rim.
constexpr float kBubbleOverhang = 20;
/// How far from the rim's end the pointer's middle must stand to join a straight edge: the corner and half the pointer.
constexpr float kPointerFromEnd = 42 + 35;

struct Side {
  /// From the point towards the bubble.
  Vec2 outwards;
  Vec2 trianglePosition;
  float triangleRotation;
};

constexpr std::array<Side, 4> kSides = {
    {{{0, 1}, {0, 9}, 0}, {{0, -1}, {0, 5}, 0}, {{-1, 0}, {5, 0}, -90}, {{1, 0}, {-4, 0}, 90}}};

}  // namespace

void PromptBox::Bind(Binder& bind) {
  BIND(body, box, triangleUp, triangleDown, centerOffset, triangelOffset, boxMinWidth, boxMinHeight, boxMaxWidth,
       boxMaxHeight, boxHorizontalPadding, boxVerticalPadding);
}

void PromptBox::ShowPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) {
  HidePromptBox();
  if (forbidShow) return;
  showDirection = direction;
  node->SetWorldPosition(worldPosition);
  node->SetActive(true);
  PopIn(node);
  Refresh();
  GameManager::Task->AddDelayTriggerTask(this, kSecondLayoutDelay, [this] { Refresh(); });
}

void PromptBox::HidePromptBox() {
  Tween(node).Kill();
  node->SetActive(false);
}

void PromptBox::FitAround(Vec2 contentSize) {
  boxPreferredWidth = std::max(boxMinWidth, std::min(contentSize.x + boxHorizontalPadding, boxMaxWidth));
  boxPreferredHeight = std::max(boxMinHeight, std::min(contentSize.y + boxVerticalPadding, boxMaxHeight));
}

void PromptBox::Refresh() {
  if (boxPreferredWidth <= 0) boxPreferredWidth = boxMinWidth;
  if (boxPreferredHeight <= 0) boxPreferredHeight = boxMinHeight;
  box->SetSize({boxPreferredWidth, boxPreferredHeight});

  const Side& side = kSides.at(static_cast<size_t>(showDirection));
  body->SetLocalPosition(side.outwards * centerOffset);
  box->pivot = 0.5f - side.outwards / 2.0f;
  Vec2 offset = glm::abs(Vec2(side.outwards.y, side.outwards.x)) * triangelOffset;
  if (side.outwards.x == 0) {
    // A pointer beyond the straight part of the edge would stand on the rounded corner.
    const float along = std::max(boxPreferredWidth / 2 + kBubbleOverhang - kPointerFromEnd, 0.0f);
    offset.x = std::clamp(offset.x, -along, along);
    // A bubble near the screen's edge would be cut off; it slides inwards and the pointer stays put.
    const float reach = std::max((kReferenceSize.x - boxPreferredWidth) / 2 - kBubbleOverhang - kScreenMargin, 0.0f);
    const float pointer = node->CanvasPosition().x;
    offset.x = std::clamp(pointer + offset.x, -reach, reach) - pointer;
  }
  box->SetLocalPosition(offset);

  const bool above = showDirection == PromptBoxShowDirection::Up;
  triangleDown->SetActive(above);
  triangleUp->SetActive(!above);
  Node& triangle = above ? *triangleDown : *triangleUp;
  triangle.SetLocalPosition(side.trianglePosition);
  triangle.rotation = side.triangleRotation;
  triangle.scale = Vec2(1);
}

void TextPromptBox::Bind(Binder& bind) {
  PromptBox::Bind(bind);
  BIND(promptText, textMaxWidth, textMaxHeight);
}

void TextPromptBox::Refresh() {
  const Vec2 size = glm::min(promptText->Target()->PreferredSize(textMaxWidth), {textMaxWidth, textMaxHeight});
  promptText->GetNode()->SetSize(size);
  FitAround(size);
  PromptBox::Refresh();
}

void ButtonPromptBox::Bind(Binder& bind) {
  PromptBox::Bind(bind);
  BIND(kickButton);
}

}  // namespace pellor
