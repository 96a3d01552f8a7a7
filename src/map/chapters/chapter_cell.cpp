#include "engine/text/text.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "services/play/start_level.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/lists/recycling_list.h"

namespace pellor {

/// A page of the chapter list: a button for each of the chapter's levels. Whichever is tapped, the current level
/// starts.
class ChapterCell final : public ListCell {
 public:
  void Initialize() override {
    GameManager::PlayerData->SetEachChapterLevelNum(static_cast<int>(levels.size()));
    for (const Ref<DelayButton>& button : levels) {
      button->OnInit(this, [] {
        GameManager::UI->HideUIForm("MapChapterPanel");
        StartCurrentLevel();
      });
    }
  }

  void UpdateContent(int chapter) override {
    const int current = GameManager::PlayerData->NowLevel();
    int level = static_cast<int>(levels.size()) * (chapter - 1);
    for (const Ref<DelayButton>& button : levels) {
      Node& entry = *button->GetNode();
      entry.name = std::to_string(++level);
      entry.SetActive(level <= GameManager::PlayerData->MaxLevel());
      entry.Find("Passed")->SetActive(level < current);
      entry.Find("Current")->SetActive(level == current);
      entry.Find("Locked")->SetActive(level > current);
      for (Text* number : entry.GetComponentsInChildren<Text>()) number->SetText(entry.name);
      button->interactable = level <= current;
    }
  }

  /// The page that fills most of the view gives the title.
  void UpdatePosition(float position) override {
    if (std::abs(position - 0.5f) <= 0.25f) context->OnCellClicked.Emit(Index);
  }

 private:
  void Bind(Binder& bind) override { BIND(levels); }

  std::vector<Ref<DelayButton>> levels;
};

PELLOR_COMPONENT(ChapterCell);

}  // namespace pellor
