/*
 * Takes the splash through stages that the procedures poll. OnUpdate waits for the localization,
 * then for a short delay, and then reports the logo as in and moves the bar towards `targetValue`.
 * SetTargetValue raises that target and, when it reaches 1, decides whether the film plays. The
 * film's end, a skip and a failed load all go through EndVideo, which sets `isVideoOver`. OnHide
 * fills the bar and sends the logo off, and the base class hears of it only when that move is
 * done.
 */
#include "app/screens/splash_loading_menu_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "framework/constant.h"
#include "framework/localization/localization_component.h"
#include "framework/resources/resource_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/tasks/task_component.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

constexpr float kBarCatchUpRate = 5;
constexpr float kBarLeastStep = 0.005f;
constexpr float kBarLeastShown = 0.03f;
constexpr int kFramesPerLanguageCheck = 5;
constexpr float kVideoDelay = 0.4f;

std::string_view LogoFor(Language language) {
  switch (language) {
    case Language::German: return "Logo_German";
    case Language::Japanese: return "Logo_Japanese";
    case Language::Korean: return "Logo_Korean";
    default: return "Logo";
  }
}

}  // namespace

PELLOR_COMPONENT(SplashLoadingMenuManager);

void SplashLoadingMenuManager::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(Logo_Image, logo, loadingCanvas, Video_RawImage, loadingText, slider, VideoSkip_Btn, Content_Objs);
}

void SplashLoadingMenuManager::OnInit(const UserData& userData) {
  ShowContentTexts();
  ShowProgress(slider->Value());
  VideoSkip_Btn->OnInit(opening, [this] { SkipVideo(); });
  // Evens out the canvas height: on a canvas a quarter taller than the reference the scale is 1 /
  // 1.25 = 0.8. It goes on the parent because the tween in OnShow drives the logo's own scale.
  logo->Parent()->scale = Vec2(kReferenceSize.y / Node::Root()->Size().y);
  Logo_Image->SetSprite(LogoFor(GameManager::Localization->GetLanguage()));
  Logo_Image->SetNativeSize();
  UIForm::OnInit(userData);
}

void SplashLoadingMenuManager::OnShow(const UserData& userData) {
  Tween(logo).ScaleThrough({{1.3f, 0.24f}, {0.85f, 0.2f, Ease::InCubic}, {1, 0.15f}});
  Tween(loadingCanvas).FadeTo(1, 0.2f);
  UIForm::OnShow(userData);
}

void SplashLoadingMenuManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isLanguageInit) {
    if (Time::FrameCount() % kFramesPerLanguageCheck == 0) ShowContentTexts();
  } else if (waitTime > 0) {
    waitTime -= elapseSeconds;
  } else {
    // Rests on `waitTime` running out, counted from when the texts came on, and not on the tween's
    // end.
    logoShowAnimComplete = true;
    AdvanceBar(elapseSeconds);
  }
}

void SplashLoadingMenuManager::OnRelease() {
  // Both tweens act on nodes of this form, so they are stopped before it is released.
  Tween(logo).Kill();
  Tween(loadingCanvas).Kill();
  UIForm::OnRelease();
}

void SplashLoadingMenuManager::OnHide() {
  // Music is started again only if the film stopped it, and the exchange keeps a second hide from
  // restarting it.
  if (std::exchange(isBGPlayMusic, false)) SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName());
  ShowProgress(1);
  Tween(logo).WorldMoveYTo(1.55f, 0.4f).OnComplete(this, [this] {
    logoHideAnimComplete = true;
    UIForm::OnHide();
  });
  Tween(loadingCanvas).FadeTo(0, 0.2f);
  if (VideoPlayer) VideoPlayer->GetNode()->Destroy();
}

// Once the localization is ready the flag stays set and it is not asked again. Until then the
// texts are kept hidden.
void SplashLoadingMenuManager::ShowContentTexts() {
  isLanguageInit = isLanguageInit || GameManager::Localization->CheckInitComplete();
  for (const Ref<Node>& content : Content_Objs) content->SetActive(isLanguageInit);
}

void SplashLoadingMenuManager::AdvanceBar(float elapseSeconds) {
  const float value = slider->Value();
  if (targetValue <= value) return;
  // Each frame covers a share of what is left: from 0.2 towards 1 in 0.02 seconds that is 0.8 *
  // 0.1 = 0.08, so 0.28. The clamp keeps a frame of 0.2 seconds or longer from covering more than
  // the whole gap. As the share shrinks with the gap, the least step is what brings the bar home;
  // it may end slightly past the target, which the comparison above and CheckSliderAnimComplete
  // both accept.
  const float step = (targetValue - value) * Clamp01(elapseSeconds * kBarCatchUpRate);
  ShowProgress(std::max(value + std::max(step, kBarLeastStep), kBarLeastShown));
}

void SplashLoadingMenuManager::ShowProgress(float value) {
  slider->SetValue(value);
  // Read back from the slider, so that the text agrees with what the bar shows.
  loadingText->SetParameterValue("Process", static_cast<int>(slider->Value() * 100));
}

void SplashLoadingMenuManager::SetTargetValue(float value) {
  // With the target at 0.4, a call with 0.3 or with 0.4 again is logged and changes nothing.
  if (value > targetValue) {
    targetValue = std::min(value, 1.0f);
  } else {
    Log::Error("invalid target value");
  }
  // The exchange is reached only with a target of 1, so the choice about the film is made once, on
  // the first call that gets there.
  if (targetValue < 1 || std::exchange(isActiveVideo, true)) return;
  if (GameManager::Firebase->GetBool(Constant::RemoteConfig::If_Use_CG_Video, RemoteDefault::If_Use_CG_Video) &&
      GameManager::PlayerData->IsShowLogoVideo()) {
    PrepareVideo();
  } else {
    isVideoOver = true;
  }
}

void SplashLoadingMenuManager::PrepareVideo() {
  const auto onLoaded = [this](Node* video) {
    VideoPlayer = video->GetComponent<Skeleton>();
    // A loaded node without a Skeleton has nothing to play and is treated like a failed load.
    if (!VideoPlayer) return EndVideo();
    GameManager::Task->AddDelayTriggerTask(opening, kVideoDelay, [this] { PlayVideo(); });
  };
  // A video that fails to load counts as played to its end, so the splash goes on to the map rather than waiting for
  // it for good.
  GameManager::Resource->InstantiateAsync(opening, "LogoVideo", Video_RawImage.Get(), onLoaded,
                                          [this](LoadResourceStatus, const std::string&) { EndVideo(); });
}

void SplashLoadingMenuManager::PlayVideo() {
  SoundExtension::StopMusic();
  isBGPlayMusic = true;
  Video_RawImage->SetActive(true);
  VideoSkip_Btn->GetNode()->SetActive(true);
  VideoPlayer->Play("film", opening, [this] { EndVideo(); });
  // Cleared once the film has started, so one that failed to load keeps its chance at a later
  // launch.
  GameManager::PlayerData->SetIsShowLogoVideo(false);
}

// Also runs without a player, after a failed load, and may run again after a skip; setting the
// flag twice does no harm.
void SplashLoadingMenuManager::EndVideo() {
  isVideoOver = true;
  if (VideoPlayer) VideoPlayer->ClearTracks();
}

// A film that plays to its end keeps its last picture until the splash goes; a skipped one goes at once, its button
// with it.
void SplashLoadingMenuManager::SkipVideo() {
  EndVideo();
  Video_RawImage->SetActive(false);
  VideoSkip_Btn->GetNode()->SetActive(false);
}

}  // namespace pellor
