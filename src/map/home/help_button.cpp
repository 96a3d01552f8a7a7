#include "map/home/help_button.h"

#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "map/decoration/decoration_model.h"
#include "player/records/player_behavior_model.h"
#include "widgets/guides/common_guide_menu.h"

namespace pellor {

PELLOR_COMPONENT(HelpButton);

namespace {

/// Later chapters show the first one's.
constexpr int kChaptersWithOwnPicture = 3;

}  // namespace

void HelpButton::Bind(Binder& bind) {
  BIND(Help_Btn, NewStory_Btn, HelpBtnProgress_Slider, redPointRoot, effectOnNewStoryBtn, NewStory_Btn_Localize,
       ImageOnHelpBtn);
  bind("HelpBtnProgress_Slider/Label", HelpBtnProgress_Text);
  bind("redPointRoot/Count", redPointNumText);
}

void HelpButton::OnInit(const Owner& opening) {
  GameManager::Event->Subscribe<ChangeDecorationAreaEventArgs>(opening, [this](const auto&) { Refresh(); });
  Help_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm("DecorationOperationPanel"); });
  NewStory_Btn->OnInit(opening, OpenNewStory);
  Refresh();
}

void HelpButton::Refresh() {
  DecorationModel& model = DecorationModel::Instance();
  const int chapter = model.GetDecorationOperatingAreaID();
  const int total = model.GetTargetAreaMaxDecorationCount(chapter);
  const int done = model.GetTargetAreaFinishedDecorationCount(chapter);
  ImageOnHelpBtn->SetSpriteAsync(
      fmt::format("Map[ImgOnHelpBtnForArea{0}]", chapter <= kChaptersWithOwnPicture ? chapter : 1));

  Help_Btn->GetNode()->SetActive(done < total);
  HelpBtnProgress_Slider->SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
  // Even an empty fill would show its rounded ends.
  if (Node* fill = HelpBtnProgress_Slider->Fill()) fill->SetActive(done != 0);
  HelpBtnProgress_Text->SetText(fmt::format("{0}/{1}", done, total));

  // The last chapter being open is not enough: until it is complete, the button leads to its story.
  const bool storyIsOver = model.DecorationAreaID() == Constant::GameConfig::MaxDecorationArea &&
                           model.CheckTargetAreaIsComplete(Constant::GameConfig::MaxDecorationArea);
  NewStory_Btn->GetNode()->SetActive(done >= total);
  NewStory_Btn_Localize->SetTerm(storyIsOver ? "Story.ComingSoon" : "Help.NewStory");
  effectOnNewStoryBtn->SetActive(!storyIsOver);

  const int affordable = model.GetOperatingAreaCanDecorateObjectNum();
  redPointRoot->SetActive(affordable > 0 && PlayerBehaviorModel::Instance().HasShownHelpFirstGuide());
  redPointNumText->SetText(std::to_string(affordable));
}

void HelpButton::OpenNewStory() {
  if (GameManager::Process->Count() > 0) return;
  DecorationModel& model = DecorationModel::Instance();
  // A chest left unopened, by a quit during the celebration, is offered before the next chapter.
  if (!model.IsChestWaiting(model.DecorationAreaID())) {
    GameManager::UI->ShowUIForm("DecorationViewPanel",
                                model.GetDecorationOperatingAreaID() == Constant::GameConfig::MaxDecorationArea);
  } else if (!std::exchange(model.inAreaCompleteAnim, true)) {
    GameManager::UI->ShowUIForm("DecorationAreaCompleteMenu", GameManager::UI, {},
                                [&model] { model.inAreaCompleteAnim = false; });
  }
}

void HelpButton::ShowFirstGuide() {
  if (PlayerBehaviorModel::Instance().HasShownHelpFirstGuide()) return;
  // There is one guide overlay, and another guide, such as a step's on the home screen, may hold it: this one waits
  // for the next showing of the home screen.
  if (GameManager::UI->HasUIForm("CommonGuideMenu") || std::exchange(hasShownGuide, true)) return;
  GameManager::UI->ShowUIForm<CommonGuideMenu>(GameManager::UI, [self = Ref(this)](CommonGuideMenu& guide) {
    if (!self || !self->Help_Btn->GetNode()->ActiveInHierarchy()) return guide.Hide();
    guide.LiftUntilTapped(self->Help_Btn.Get(), self, [] { PlayerBehaviorModel::Instance().RecordHelpFirstGuide(); });
    guide.SetText("Story.ThePoorGirlNeedsHelp");
    guide.PointDownAt(self->Help_Btn->GetNode()->WorldPosition());
  });
}

}  // namespace pellor
