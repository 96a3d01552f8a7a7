/*
 * Gives each collected text the smallest natural scale among the running texts of its name in a
 * row of like-sized siblings. OnEnable gathers the texts; LateUpdate rebuilds the row each time
 * and writes only to this component's own texts, so each member of the row works out the scale for
 * itself.
 */
#include "engine/ui/shared_text_scale.h"

#include "engine/text/text.h"

namespace pellor {
namespace {

/// Canvas units by which buttons of one set may differ in size.
constexpr float kLike = 2;

}  // namespace

PELLOR_COMPONENT(SharedTextScale);

void SharedTextScale::OnEnable() {
  texts.clear();
  for (Text* text : node->GetComponentsInChildren<Text>(Search::IncludeInactive)) texts.emplace_back(text);
}

bool SharedTextScale::IsAlike(const Node& other) const {
  const Vec2 difference = glm::abs(other.Size() - node->Size());
  // The limit is inclusive: 100 x 40 is like 102 x 38 but not 103 x 40.
  return difference.x <= kLike && difference.y <= kLike;
}

void SharedTextScale::LateUpdate() {
  std::vector<const SharedTextScale*> row;
  if (const Node* parent = node->Parent()) {
    for (int index = 0; index < parent->ChildCount(); ++index) {
      const Node* sibling = parent->Child(index);
      const auto* shared = sibling->GetComponent<SharedTextScale>();
      // The parent's children include this node, so its own texts count towards the minimum too.
      if (shared && shared->Running() && IsAlike(*sibling)) row.push_back(shared);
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
