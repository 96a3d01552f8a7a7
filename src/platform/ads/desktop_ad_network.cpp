/*
 * Imitates an ad network with outcomes chosen by settings. Loading is shared by TestAdOf, which
 * marks the ad loaded and then reports it. A full-screen ad's Show checks that it may run and
 * hands over to the Present routine, which holds the game in the background, waits for the player
 * or a timer, and reports reward and closing. Banners are simpler: they draw once through the
 * presenter and report a payment. Everything drawn goes through the current presenter, and the
 * code copes with there being none.
 */
#include "platform/ads/desktop_ad_network.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/routine.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "platform/stand_in/behaviour.h"
#include "platform/stand_in/stand_in_presenter.h"

namespace pellor {
namespace {

constexpr int kBannerHeight = 50;
// With the default length of 3 seconds, an early close comes after 0.75 seconds.
constexpr float kEarlyCloseFraction = 0.25f;

// The order must match the list of choices in TestFullScreenAd::Show, whose index is cast to this
// type.
enum class Showing { UpToThePlayer, Earn, CloseEarly, Fail };

/// "ads.rewarded.load" when that is set, else "ads.load".
std::string SettingFor(AdFormat format, std::string_view name) {
  // Indexed by the format's numeric value, so the order must be that of AdFormat.
  constexpr std::array kGroups{"rewarded", "interstitial", "native", "banner"};
  const std::string own = fmt::format("ads.{}.{}", kGroups[static_cast<size_t>(format)], name);
  return Settings::Instance().Find(own) ? own : fmt::format("ads.{}", name);
}

AdValue PaidValue() {
  // The default of 10,000 millionths is 0.01 of the currency's unit.
  const Settings& settings = Settings::Instance();
  return {settings.GetInt("ads.paid.micros", 10'000), settings.GetString("ads.paid.currency", "USD"),
          settings.GetString("ads.paid.precision", "Estimated")};
}

/// What banners and full-screen ads share.
template <class Interface>
class TestAdOf : public Interface {
 public:
  explicit TestAdOf(TestAd description) : description(std::move(description)) {}

  void Load() override {
    AnswerAsSet(this, SettingFor(description.format, "load"), Reach::Remote, [this](const Outcome& outcome) {
      if (!outcome.Done()) return this->onFailedToLoad.Emit(outcome.error);
      // Set ahead of OnArrival because a banner may show itself there, and its Show does nothing
      // until the ad is loaded. A failed load returns before this, so a refresh that fails leaves
      // an already loaded ad loaded.
      loaded = true;
      OnArrival();
      this->onLoaded.Emit();
    });
  }
  bool IsLoaded() const override { return loaded; }
  AdResponseInfo GetResponseInfo() const override {
    return {"test-response", fmt::format("Test{}Adapter", EnumName(description.network))};
  }

 protected:
  virtual void OnArrival() {}

  TestAd description;
  bool loaded = false;
};

/// Keeps the game in the background for the length of one ad, even if the ad is destroyed meanwhile.
Routine Present(Ref<FullScreenAd> ad, TestAd description, Showing showing) {
  const float seconds = Settings::Instance().GetFloat(SettingFor(description.format, "seconds"), 3);
  // Empty until the presenter reports; then true for watched to the end and false for closed
  // early. It is shared so that the presenter's callback holds its own claim on it.
  const auto watched = std::make_shared<std::optional<bool>>();

  Application::Instance().SetInBackground(true);
  if (StandInPresenter* presenter = StandInPresenter::Current()) {
    presenter->ShowFullScreenAd(description, seconds, [watched](bool toTheEnd) { *watched = toTheEnd; });
  }
  // Waiting a frame keeps the first events out of the call to Show.
  co_await NextFrame();
  if (ad) ad->onDisplayed.Emit();
  if (ad) ad->onPaid.Emit(PaidValue());

  RealSeconds countdown(showing == Showing::CloseEarly ? seconds * kEarlyCloseFraction : seconds);
  // With a presenter and no forced outcome, only the player's answer ends the ad. In all other
  // cases the countdown can end it too, so a run without a presenter does not hang.
  const auto closesItself = [&] { return showing != Showing::UpToThePlayer || !StandInPresenter::Current(); };
  co_await Until([&] { return watched->has_value() || (closesItself() && countdown.Over()); });

  // Looked up afresh, since the presenter may have changed or gone during the wait.
  if (StandInPresenter* presenter = StandInPresenter::Current()) presenter->HideFullScreenAd();
  // This comes before the closing events, so that a handler can show another ad at once; Show
  // refuses while the game is in the background.
  Application::Instance().SetInBackground(false);
  // The player's answer wins when there is one. Without it, a rewarded ad earns unless it was set
  // to close early, and other formats never earn.
  const bool earned = description.format == AdFormat::Rewarded && watched->value_or(showing != Showing::CloseEarly);
  if (ad && earned) ad->onRewarded.Emit(Settings::Instance().GetFloat("ads.rewarded.amount", 1));
  if (ad) ad->onClosed.Emit();
}

class TestFullScreenAd final : public TestAdOf<FullScreenAd> {
 public:
  TestFullScreenAd(Owner network, TestAd description) : TestAdOf(std::move(description)), network(std::move(network)) {}

  void Show() override {
    const auto showing = static_cast<Showing>(
        Settings::Instance().GetChoice(SettingFor(description.format, "show"), {"ok", "earn", "close_early", "fail"}));
    // The ad is spent by this check even if one of the next two refuses it, so it must be loaded
    // again before another try.
    if (!std::exchange(loaded, false)) return FailToShow("The ad is not loaded, or has been shown.");
    if (showing == Showing::Fail) return FailToShow("The settings say to fail.");
    if (Application::Instance().InBackground()) return FailToShow("The game is not in front.");
    // The network owns the routine, not the ad. Were it tied to the ad, destroying the ad midway
    // would leave the game in the background.
    Launch(network, Present(this, description, showing));
  }

 private:
  void FailToShow(std::string reason) {
    // Deferred so that the failure is not reported from inside Show.
    Defer(this, [this, reason] { onFailedToShow.Emit(reason); });
  }

  Owner network;
};

class TestBanner final : public TestAdOf<BannerAd> {
 public:
  TestBanner(TestAd description, AdSize size) : TestAdOf(std::move(description)), size(size) {}
  ~TestBanner() override {
    // A banner that was never shown must not take down one that another object has on screen.
    if (StandInPresenter* presenter = StandInPresenter::Current(); presenter && visible) presenter->HideBanner();
  }

  void Show() override {
    // The loaded check comes first so that a call made too early does not mark the banner visible.
    // Once it is visible, further calls do nothing, including those from a refresh.
    if (!loaded || std::exchange(visible, true)) return;
    if (StandInPresenter* presenter = StandInPresenter::Current())
      presenter->ShowBanner(description, GetHeightInPixels(), TopInPixels());
    Defer(this, [this] { onPaid.Emit(PaidValue()); });
  }
  int GetHeightInPixels() const override {
    // A height of 50 at a density of 2.5 gives 125 pixels.
    return static_cast<int>(std::lround(size.height * Device::Instance().Density()));
  }
  void SetPosition(AdPoint corner) override { position = corner; }

 private:
  std::optional<int> TopInPixels() const {
    if (!position) return std::nullopt;
    return static_cast<int>(std::lround(position->y * Device::Instance().Density()));
  }

 private:
  void OnArrival() override {
    // Only this network's banners appear on loading; the others wait for a call to Show.
    if (description.network == AdNetworkId::Admob) Show();
  }

  AdSize size;
  std::optional<AdPoint> position;
  bool visible = false;
};

}  // namespace

void DesktopAdNetwork::Initialize(Owner owner, OutcomeCallback done) {
  AnswerAsSet(std::move(owner), "ads.init", Reach::Local, std::move(done));
}

std::unique_ptr<FullScreenAd> DesktopAdNetwork::CreateFullScreenAd(AdFormat format, std::string unitId) {
  // The network passes itself as the owner of the ad's showing routine.
  return std::make_unique<TestFullScreenAd>(this, TestAd{id, format, std::move(unitId)});
}

std::unique_ptr<BannerAd> DesktopAdNetwork::CreateBanner(std::string unitId, AdSize size) {
  return std::make_unique<TestBanner>(TestAd{id, AdFormat::Banner, std::move(unitId)}, size);
}

// The width is kept as asked and the height is the same for every width.
AdSize DesktopAdNetwork::GetAdaptiveBannerSize(int width) const { return {width, kBannerHeight}; }

}  // namespace pellor
