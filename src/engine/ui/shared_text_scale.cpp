#include "engine/ui/shared_text_scale.h"

#include "engine/text/text.h"

namespace pellor {
namespace {

/// Canvas units by which buttons in one row may stand apart.
constexpr float kLevel = 2;

float MiddleHeight(const Node& node) { return node.LocalPosition().y + (0.5f - node.pivot.y) * node.Size().y; }

}  // namespace

PELLOR_COMPONENT(SharedTextScale);

void SharedTextScale::OnEnable() {
  texts.clear();
  for (Text* text : node->GetComponentsInChildren<Text>(Search::IncludeInactive)) texts.emplace_back(text);
}

bool SharedTextScale::StandsBeside(const Node& other) const {
  return std::abs(MiddleHeight(other) - MiddleHeight(*node)) <= kLevel &&
         std::abs(other.Size().y - node->Size().y) <= kLevel;
}

void SharedTextScale::LateUpdate() {
  std::vector<const SharedTextScale*> row;
  if (const Node* parent = node->Parent()) {
    for (int index = 0; index < parent->ChildCount(); ++index) {
      const Node* sibling = parent->Child(index);
      const auto* shared = sibling->GetComponent<SharedTextScale>();
      if (shared && shared->Running() && StandsBeside(*sibling)) row.push_back(shared);
    }
  }
  for (const Ref<Text>& text : texts) {
    if (!text) continue;
    float scale = 1;
    for (const SharedTextScale* member : row) {
      for (const Ref<Text>& other : member->texts) {
        if (other && other->Running() && other->GetNode()->name == text->GetNode()->name) {
          scale = std::min(scale, other->NaturalScale());
        }
      }
    }
    text->format.maxScale = scale;
  }
}

}  // namespace pellor
