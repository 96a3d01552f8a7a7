/*
 * Drives ads, sign-in, reviews, notifications and analytics through settings and simulated time,
 * and compares what happened with a short story of words. The fixture is itself a presenter: once
 * a test hands it to Use, calls that would draw something write a word or keep the answer
 * callback, and the test plays the player by calling answer. Without Use, the settings alone
 * decide how an ad or a review goes. Because the words are written as things happen, a comparison
 * checks the order of events too.
 */
#include "engine/core/application.h"
#include "platform/ads/ad_network.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/authentication.h"
#include "platform/notifications/notification_service.h"
#include "platform/review/review_service.h"
#include "platform/stand_in/stand_in_presenter.h"
#include "support/platform_fixture.h"

namespace pellor {
namespace {

class StandInTest : public PlatformTest, public StandInPresenter {
 protected:
  StandInTest() {
    // Listens on the application and not through the presenter, so pause and resume are noted in
    // tests that never call Use as well.
    Application::Instance().onPause.Add(scope, [this](bool paused) { Note(paused ? "pause" : "resume"); });
  }

  // Only the callback is kept, so the ad stays open until a test calls answer; answer(true) is
  // what earns the reward below.
  void ShowFullScreenAd(const TestAd&, float, std::function<void(bool)> close) override { answer = close; }
  void HideFullScreenAd() override { Note("hide"); }
  void ShowBanner(const TestAd&, int height, std::optional<int> top) override {
    Note(top ? fmt::format("banner{} at {}", height, *top) : fmt::format("banner{}", height));
  }
  void HideBanner() override { Note("no-banner"); }
  void ShowSheet(StandInSheet, std::function<void(bool)> given) override { answer = given; }

  void Note(std::string_view what) { story += fmt::format("{}{}", story.empty() ? "" : " ", what); }
  // Reading empties the story, so each part of a test compares only what was noted since the last
  // call.
  std::string TakeStory() { return std::exchange(story, ""); }

  void LoadAndShow() {
    // The new ad is created before the assignment destroys the one from an earlier call.
    ad = AdNetwork::Instance(AdNetworkId::Admob).CreateFullScreenAd(AdFormat::Rewarded, "unit");
    ad->onLoaded.Add(scope, [this] { ad->Show(); });
    ad->onFailedToLoad.Add(scope, [this](auto&) { Note("no-load"); });
    ad->onFailedToShow.Add(scope, [this](auto&) { Note("no-show"); });
    ad->onPaid.Add(scope, [this](auto&) { Note("paid"); });
    ad->onRewarded.Add(scope, [this](double) { Note("earned"); });
    ad->onClosed.Add(scope, [this] { Note("closed"); });
    ad->Load();
    RunSeconds(5);
  }

  std::string story;
  std::function<void(bool)> answer;
  std::unique_ptr<FullScreenAd> ad;
};

TEST_F(StandInTest, AnAdGoesAsTheSettingsSay) {
  // In the last case the format's own "rewarded.load" wins over the general "load", so the ad
  // neither loads nor fails and the story stays empty.
  const std::pair<const char*, const char*> cases[]{
      {"{}", "pause paid resume earned closed"},
      {R"({"show": "close_early"})", "pause paid resume closed"},
      {R"({"show": "fail"})", "no-show"},
      {R"({"load": "fail"})", "no-load"},
      {R"({"load": "fail", "rewarded.load": "stall"})", ""},
  };
  for (const auto& [settings, expected] : cases) {
    // Each case starts from null, so that a key set by the case before, such as "show", is not
    // carried along.
    Settings::Instance().Set("ads", nullptr);
    Settings::Instance().Set("ads", Json::parse(settings));
    LoadAndShow();
    EXPECT_EQ(TakeStory(), expected) << settings;
  }
}

TEST_F(StandInTest, APresentedAdWaitsForThePlayerAndShowsOnce) {
  Use(scope, this);
  LoadAndShow();
  EXPECT_EQ(TakeStory(), "pause paid");
  answer(true);
  RunFrames();
  ad->Show();
  RunFrames();
  EXPECT_EQ(TakeStory(), "hide resume earned closed no-show");

  LoadAndShow();
  // The ad is destroyed while on screen. The kept answer must still hide the presenter and resume
  // the game, but earned and closed are missing because the listeners went with the ad.
  ad.reset();
  answer(true);
  RunFrames();
  EXPECT_EQ(TakeStory(), "pause paid hide resume");
}

TEST_F(StandInTest, OnlyTheFirstNetworksBannerAppearsByItself) {
  Use(scope, this);
  for (AdNetworkId network : {AdNetworkId::Admob, AdNetworkId::Yandex}) {
    // Each banner lives for one pass of the loop, and its end writes "no-banner". Admob's appears
    // during the load, before "loaded", while Yandex's waits for Show.
    const auto banner = AdNetwork::Instance(network).CreateBanner("unit", {360, 50});
    banner->Load();
    RunFrames();
    Note("loaded");
    banner->Show();
  }
  EXPECT_EQ(story, "banner150 loaded no-banner loaded banner150 no-banner");
}

TEST_F(StandInTest, SigningInTakesTheProvidersToken) {
  Use(scope, this);
  GoogleSignInService::Instance().configuration = {"client"};
  for (bool accepted : {false, true}) {
    // The callback uses accepted by reference, which holds because the answer and its frames come
    // within the same pass.
    GoogleSignInService::Instance().SignIn(scope, [&](const Result<std::string>& token) {
      EXPECT_EQ(token.Canceled(), !accepted);
      CloudAuth::Instance().SignInWithCredential(
          scope, {Credential::Provider::Google, token.value},
          [&](const auto& user) { Note(user.Done() ? user.value.userId : "no"); });
    });
    // The sheet has to be shown before answer holds its callback, so frames run first.
    RunFrames();
    answer(accepted);
    RunFrames();
  }
  EXPECT_EQ(story, "no test-google");
}

TEST_F(StandInTest, AReviewLaunchesOnlyAfterItsRequestSucceeded) {
  for (const char* behaviour : {"ok", "fail"}) {
    Settings::Instance().Set("review.request", behaviour);
    ReviewService::Instance().RequestReviewFlow(scope, [&](const Result<ReviewInfo>& info) {
      // The launch is tried with whatever the request gave, so the failed request of the second
      // pass reaches it too and ends as "no".
      ReviewService::Instance().LaunchReviewFlow(scope, info.value,
                                                 [&](auto& end) { Note(end.Done() ? "yes" : "no"); });
    });
    RunFrames(2);
  }
  EXPECT_EQ(story, "yes no");
}

TEST_F(StandInTest, NotificationsArriveInOrderOfTime) {
  NotificationService& service = NotificationService::Instance();
  const auto schedule = [&](const char* data, int hours) {
    return service.Schedule({.group = "main", .data = data, .deliveryTime = DateTime::Now().AddHours(hours)});
  };
  EXPECT_FALSE(schedule("without a channel", 1));
  service.RegisterChannels(scope, {{"main"}}, {});
  service.onReceived.Add(scope, [&](const LocalNotification& notification) { Note(notification.data); });
  RunFrames();
  schedule("second", 2);
  schedule("tomorrow", 24);
  schedule("first", 1);
  service.Cancel(schedule("canceled", 1).value());
  // Three hours pass in one jump. The notifications due after one and two hours arrive by time and
  // not in the order they were scheduled, while the one for 24 hours is not yet due.
  Clock::Instance().Set(DateTime::Now().AddHours(3));
  RunFrames(5);
  EXPECT_EQ(story, "first second");
}

TEST_F(StandInTest, TheAnalyticsFileStaysWithinItsCap) {
  Settings::Instance().Set("analytics.max_kilobytes", 1);
  for (int level = 0; level < 100; ++level) Analytics::Instance().LogEvent({"Level_Win", {{"Level", level}}});
  EXPECT_FALSE(exists(folder.Path() / "analytics.jsonl"));
  // Nothing is in the file until the engine shuts down. file_size throws for an absent file, so
  // the loop below also proves that both files were made.
  engine.reset();
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) EXPECT_LE(file_size(folder.Path() / name), 1024);
}

}  // namespace
}  // namespace pellor
