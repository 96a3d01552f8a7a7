/*
 * Builds test ads and sheets from layouts on the ads layer. Awake registers the component as the
 * presenter, and the show and hide calls arrive through that interface. Full-screen ads and sheets
 * go through Cover and Uncover, which keep a stack whose last node is the input's modal. The
 * banner stays out of that stack, so it never becomes modal.
 */
#include "services/stand_in/stand_in_screens.h"

#include <fmt/core.h>

#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "framework/ui/game_ui_component.h"
#include "services/stand_in/test_ad_screen.h"

namespace pellor {
namespace {

Node* Layer() { return GameManager::UI->GetLayer(UILayer::Ads); }

}  // namespace

void StandInScreens::Awake() {
  KestrumComponent::Awake();
  StandInPresenter::Use(this, this);
}

Node* StandInScreens::Cover(std::string_view layout) {
  Node* cover = Layouts::Instantiate(layout, Layer());
  if (cover) Input::Instance().modal = covers.emplace_back(cover);
  return cover;
}

// With null it only drops dead entries and gives input back to the newest cover left. The erase
// relies on a destroyed node's Ref comparing equal to null.
void StandInScreens::Uncover(Node* cover) {
  if (cover) cover->Destroy();
  std::erase(covers, nullptr);
  Input::Instance().modal = covers.empty() ? nullptr : covers.back();
}

void StandInScreens::ShowFullScreenAd(const TestAd& ad, float seconds, std::function<void(bool)> close) {
  fullScreenAd = Cover("TestAdScreen");
  // Without its layout the ad counts as watched, while a sheet without one counts as declined.
  if (!fullScreenAd) return close(true);
  fullScreenAd->GetComponent<TestAdScreen>()->Play(ad, seconds, std::move(close));
}

void StandInScreens::HideFullScreenAd() { Uncover(fullScreenAd.Get()); }

void StandInScreens::ShowBanner(const TestAd&, int heightInPixels, std::optional<int> topInPixels) {
  HideBanner();
  banner = Layouts::Instantiate("TestBanner", Layer());
  if (!banner) return;
  banner->sizeDelta.y = heightInPixels / Screen::PixelsPerUnit();
  if (topInPixels) {
    // The pixels left under the banner: on a screen 1080 high, a top of 900 and a height of 100
    // leave 80, which is 40 units at 2 pixels per unit.
    const float belowIt = Screen::PixelSize().y - static_cast<float>(*topInPixels + heightInPixels);
    banner->anchoredPosition.y = std::max(0.0f, belowIt) / Screen::PixelsPerUnit();
  }
  banner->SetAsFirstSibling();
}

void StandInScreens::HideBanner() {
  if (banner) banner->Destroy();
}

void StandInScreens::ShowSheet(StandInSheet sheet, std::function<void(bool)> answer) {
  Node* cover = Cover(fmt::format("Test{}Sheet", EnumName(sheet)));
  if (!cover) return answer(false);
  for (const auto& [id, accepted] : {std::pair{"Accept_Btn", true}, {"Decline_Btn", false}}) {
    cover->Find(id)->GetComponent<DelayButton>()->OnInit(cover, [this, cover, answer, accepted = accepted] {
      Uncover(cover);
      answer(accepted);
    });
  }
}

}  // namespace pellor
