/*
 * Puts the node last among its siblings after each depth change the base has handled.
 */
#include "widgets/overlays/fuzzy_boundary.h"

namespace pellor {

PELLOR_COMPONENT(FuzzyBoundary);

void FuzzyBoundary::OnDepthChanged(int uiGroupDepth, int depth) {
  UIForm::OnDepthChanged(uiGroupDepth, depth);
  node->SetAsLastSibling();
}

}  // namespace pellor
