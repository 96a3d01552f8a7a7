#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "framework/localization/glyphon_localize.h"

namespace pellor {

class Attempt;

/// The cheer at a match: a word for a quick one, a gleam along the rack for the others, and both at a long run's
/// milestones.
class Praise {
 public:
  void Bind(Binder& bind);
  /// `taps` is how many tiles entered the rack for this match. The gleam plays under `effectParent`.
  void RecordComb(Attempt& attempt, int taps, Node* effectParent);
  void Hide();

 private:
  void Show(int praise);

  Ref<Skeleton> CombAnim;
  Ref<GlyphonLocalize> Comb_TextUGUILocal;
  std::vector<std::string> CombText_Materials;
};

}  // namespace pellor
