/*
 * Moves a label and its icon sideways each frame so that they sit centred as one group. Bind
 * stores the x that the layout gave to each, and LateUpdate works from those values, so its own
 * shifts do not add up from frame to frame.
 */
#include "widgets/buttons/centred_with_icon.h"

#include <algorithm>

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(CentredWithIcon);

namespace {

/// Between the icon and the first letter.
constexpr float kGap = 16;

}  // namespace

void CentredWithIcon::Bind(Binder&) {
  label = node->GetComponent<Text>();
  icon = node->Parent() ? node->Parent()->Find("Icon") : nullptr;
  labelX = node->anchoredPosition.x;
  if (icon) iconX = icon->anchoredPosition.x;
}

void CentredWithIcon::LateUpdate() {
  if (!label || !icon || !node->Parent()) return;
  const Rect text = label->TextBounds();
  if (text.Size().x <= 0) return;
  // In the button's space, where the layout put them before any shift of ours.
  const float labelAt = node->LocalPosition().x - (node->anchoredPosition.x - labelX);
  const float iconAt = icon->LocalPosition().x - (icon->anchoredPosition.x - iconX);
  const Rect iconBox = icon->LocalRect();
  const float textLeft = labelAt + text.min.x, iconRight = iconAt + iconBox.max.x;
  // Only closes a gap wider than kGap and never widens one. With the button's centre at 0, an icon
  // ending at -84 and text from -20 to 20, the text comes 48 closer.
  const float closer = std::max(0.0f, textLeft - iconRight - kGap);
  const float groupLeft = iconAt + iconBox.min.x, groupRight = labelAt + text.max.x - closer;
  // If that icon starts at -116, the group spans -116 to -28 and moves by 72, to -44 to 44.
  const float shift = node->Parent()->LocalRect().Center().x - (groupLeft + groupRight) / 2;
  node->anchoredPosition.x = labelX + shift - closer;
  icon->anchoredPosition.x = iconX + shift;
}

}  // namespace pellor
