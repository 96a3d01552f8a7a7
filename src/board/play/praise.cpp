/*
 * Picks the cheer for a match and plays it on one shared skeleton and label. A single praise index
 * selects the clip, the term and the material preset, so the three must keep the same order;
 * binding checks only that the presets match the terms in number.
 */
#include "board/play/praise.h"

#include <array>

#include "board/play/attempt.h"
#include "board/tiles/effects.h"
#include "engine/layout/binder.h"
#include "engine/text/text.h"

namespace pellor {
namespace {

constexpr std::array kTerms{"Game.Great!", "Game.Awesome!", "Game.Perfect!", "Game.Amazing!", "Game.Excellent!"};
/// The number of matches, and the index of its praise.
constexpr std::array kMilestones{std::pair{9, 0}, std::pair{18, 2}, std::pair{27, 3}};
constexpr float kFadeSeconds = 4.0f / 15;

}  // namespace

void Praise::Bind(Binder& bind) {
  BIND(CombAnim, Comb_TextUGUILocal, CombText_Materials);
  if (CombText_Materials.size() != kTerms.size()) bind.Fail("CombText_Materials must name a preset for each praise");
}

void Praise::RecordComb(Attempt& attempt, int taps, Node* effectParent) {
  // A quick match returns here, so it gets its random word but neither the gleam nor a milestone,
  // even when it is the ninth.
  if (taps <= kMatchSize) return Show(attempt.random.Range(0, static_cast<int>(kTerms.size())));
  SpawnEffect(attempt, "CombEffect02", 2.2f, effectParent->WorldPosition(), effectParent);
  for (const auto& [matches, praise] : kMilestones) {
    if (attempt.data.CombCount == matches) Show(praise);
  }
}

void Praise::Show(int praise) {
  // Clip names count from one in two digits, so praise 0 plays "01" and praise 4 plays "05". The
  // same name finds the child that the word hangs from.
  const std::string clip = fmt::format("{:02}", praise + 1);
  Node* word = Comb_TextUGUILocal->GetNode();
  // Off and on again, which starts the sparkles over.
  Hide();
  word->SetParent(CombAnim->GetNode()->Find(clip));
  CombAnim->GetNode()->SetActive(true);
  CombAnim->Play(clip, CombAnim, [this] { Hide(); });

  Comb_TextUGUILocal->SetTerm(kTerms[praise]);
  Comb_TextUGUILocal->Target()->SetPreset(CombText_Materials[praise]);
  word->alpha = 0;
  Tween fade(word);
  // A praise can interrupt another, whose fade would otherwise go on driving the same alpha.
  fade.Kill();
  fade.Sequence().Append(fade.FadeTo(1, kFadeSeconds)).AppendInterval(0.9f).Append(fade.FadeTo(0, kFadeSeconds));
}

void Praise::Hide() { CombAnim->GetNode()->SetActive(false); }

}  // namespace pellor
