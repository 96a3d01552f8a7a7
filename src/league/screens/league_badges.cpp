#include <fmt/format.h>

#include "engine/layout/binder.h"
#include "engine/ui/picture.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"

/// Small parts that any screen's layout may hold. Each fills itself in when it appears.
namespace pellor {
namespace {

/// The name of the player's league, on that tier's plaque.
class PersonRankTitle final : public Component {
  void Bind(Binder& bind) override { BIND(titleImg, titleText); }

  void OnEnable() override {
    const PersonRankLevel tier = League().RankLevel();
    titleImg->SetSprite(TierSprite("LeaderBoard", "Title", tier));
    titleText->SetTerm(TierNameTerm(tier) + " League");
    const auto preset = ParseEnum<MaterialPresetName>(fmt::format("Title_{}", EnumName(tier)));
    if (preset) titleText->SetMaterialPreset(*preset);
  }

  Ref<Picture> titleImg;
  Ref<GlyphonLocalize> titleText;
};

/// The points of the last win, when that counted.
class PersonRankIcon final : public Component {
  void Bind(Binder& bind) override { BIND(body, scoreText); }

  void OnEnable() override {
    scoreText->SetText(fmt::format("+{}", League().ScoreInGame()));
    // A win that scored nothing, offline or after the term, shows no medal rather than a "+0".
    body->SetActive(League().ScoreInGame() > 0);
  }

  Ref<Node> body;
  Ref<Text> scoreText;
};

/// The multipliers, with that of the present streak lit.
class PersonRankDoublePanelManager final : public Component {
  void Bind(Binder& bind) override { BIND(CurrentMultObjects, NormalMultObjects); }

  void OnEnable() override {
    for (int slot = 0; slot < std::ssize(CurrentMultObjects); ++slot) {
      const bool current = slot == League().ContinuousWinTime();
      CurrentMultObjects[slot]->SetActive(current);
      NormalMultObjects.at(slot)->SetActive(!current);
    }
  }

  std::vector<Ref<Node>> CurrentMultObjects, NormalMultObjects;
};

}  // namespace

PELLOR_COMPONENT(PersonRankTitle);
PELLOR_COMPONENT(PersonRankIcon);
PELLOR_COMPONENT(PersonRankDoublePanelManager);

}  // namespace pellor
