#pragma once

#include "engine/layout/layouts.h"
#include "player/rewards/reward_manager.h"
#include "support/player_fixture.h"
#include "support/probe_forms.h"

namespace pellor {

/// A test with the real reward panels, bars and shop, and no screen behind them.
class RewardsTest : public PlayerTest {
 protected:
  static RewardManager& Rewards() { return RewardManager::Instance(); }
  static int Main(const TotalItemData& item) { return Player().GetCurItemNum(item); }

  template <class Widget>
  static Widget& Build() {
    return *Ref(Ref(Layouts::Instantiate(TypeName<Widget>(), nullptr))->template GetComponent<Widget>());
  }
  UIForm& Open(std::string_view form) {
    GameManager::UI->ShowUIForm(form);
    RunSeconds(0.5f);
    return *Ref(GameManager::UI->GetUIForm(form));
  }
  void Click(const Component& within, std::string_view id) {
    Ref(Ref(within.GetNode()->Find(id))->GetComponent<Button>())->Click();
    RunSeconds(0.5f);
  }
  /// What the active texts on and below a node read.
  static std::vector<std::string> Texts(const Component& within) {
    std::vector<std::string> texts;
    for (const Text* text : within.GetNode()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
  }
  /// Waits for the panel, takes the rewards with the back key and lets them land.
  void Collect() {
    RunSeconds(2);
    EXPECT_TRUE(Rewards().OnBackKey());
    RunSeconds(4);
  }
};

}  // namespace pellor
