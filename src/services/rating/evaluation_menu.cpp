/*
 * Runs the star rating from tap to store. A star tap keeps the count, lights the stars and swaps
 * the grey button for the live one; the live button closes the menu and, for five stars alone,
 * records the rating and goes on to the store. The first such time tries the review sheet, with
 * the store page as its fallback.
 */
#include "services/rating/evaluation_menu.h"

#include <array>

#include "engine/tween/tween.h"
#include "framework/constant.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "services/rating/google_view_mananger.h"

namespace pellor {
namespace {

struct Verdict {
  const char* term;
  Color color;
};

constexpr int kBestRating = 5;
constexpr Color kDispleased{1, 0, 0, 1};
constexpr Color kPleased{13 / 255.0f, 129 / 255.0f, 27 / 255.0f, 1};
// Indexed by the number of stars, with 0 for no choice yet, hence the one entry more than
// kBestRating.
constexpr std::array<Verdict, kBestRating + 1> kVerdicts{{
    {"Rate.THE BEST WE CAN GET", kPleased},
    {"Settings.I hate it", kDispleased},
    {"Settings.I don t like it", kDispleased},
    {"Settings.It's ok", kPleased},
    {"Settings.I like it!", kPleased},
    {"Settings.I love it!", kPleased},
}};

void OpenStorePage() { Device::Instance().OpenUrl("market://details?id=" + EscapeUrl(Device::Instance().PackageId())); }

/// The store may take longer to answer than a hidden form is kept.
void ReviewInApp(Ref<UIForm> form) {
  // Called by the review sheet's answer, or straight away when no sheet can be launched. The form
  // may be gone by then, hence the test.
  const auto finish = [form](bool reviewed) {
    if (form) form->OnResume();
    if (!reviewed) OpenStorePage();
  };
  form->OnPause();
  GoogleViewMananger::Mananger().RequestReview([finish](bool) {
    GoogleViewMananger& store = GoogleViewMananger::Mananger();
    store.IsCanLaunch() ? store.LaunchReview(finish) : finish(false);
  });
}

}  // namespace

PELLOR_COMPONENT(EvaluationMenu);

void EvaluationMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(Close_Btn, Rate_Btn, GrayRate_Btn, Star_Btns, Stars, Hander_Obj, Star_Text);
}

void EvaluationMenu::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  GameManager::Firebase->RecordMessageByEvent("Rate_Menu_Show");
  SetBtnEvent();
  ShowRateBtn(starNum);
}

void EvaluationMenu::SetBtnEvent() {
  for (int stars = 0; const Ref<DelayButton>& button : Star_Btns) {
    // Each handler keeps its own copy, raised before it is taken, so the buttons stand for 1, 2, 3
    // and so on.
    button->OnInit(opening, [this, stars = ++stars] { OnStarButtonClick(stars); });
  }
  Close_Btn->OnInit(opening, [this] {
    GameManager::Firebase->RecordMessageByEvent("Rate_Menu_Close");
    Dismiss();
  });
  Rate_Btn->OnInit(opening, [this] {
    GameManager::Firebase->RecordMessageByEvent("Rate_Stars", {{"Star", starNum}});
    OnRateButtonClick();
  });
  GrayRate_Btn->interactable = false;
}

void EvaluationMenu::OnStarButtonClick(int index) {
  starNum = index;
  for (int place = 0; const Ref<Node>& star : Stars) {
    // For index 3, places 0, 1 and 2 are lit and the rest go dark.
    star->SetActive(place++ < index);
    // Ends a pop still running, so that the next does not start from a half-grown star.
    Tween(star).Complete();
    // Each lit star pops, so a tap on the fifth is seen to fill all five.
    Tween(star).ScaleThrough({{1.2f, 0.1f}, {1, 0.15f}});
  }
  Hander_Obj->SetActive(false);
  ShowRateBtn(starNum);
}

void EvaluationMenu::ShowRateBtn(int stars) {
  GrayRate_Btn->GetNode()->SetActive(stars <= 0);
  Rate_Btn->GetNode()->SetActive(stars > 0);
  ShowStarText(stars);
}

void EvaluationMenu::ShowStarText(int stars) {
  const Verdict& verdict = kVerdicts.at(stars);
  Star_Text->SetTerm(verdict.term);
  Star_Text->Target()->color = verdict.color;
}

void EvaluationMenu::OnRateButtonClick() {
  Dismiss();
  if (starNum < kBestRating) return;
  GameManager::Firebase->RecordMessageByEvent("Rate_FiveStar");
  GameManager::PlayerData->RecordEffectiveRate();

  Preferences& preferences = Preferences::Instance();
  if (preferences.GetInt(Constant::PlayerData::ClickedRateButton) != 0) return OpenStorePage();
  // Saved before the request, so a sheet that fails still uses up the one attempt, and the next
  // five stars open the page directly.
  preferences.SetInt(Constant::PlayerData::ClickedRateButton, 1);
  preferences.Flush();
  ReviewInApp(this);
}

void EvaluationMenu::Dismiss() {
  Hide();
  OnClose();
}

}  // namespace pellor
