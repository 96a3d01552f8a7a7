#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/ui_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The first screen: the logo, a bar that follows start-up and, once in a player's life, the logo's short film.
class SplashLoadingMenuManager final : public UIForm {
 public:
  /// The logo is in and the bar is ready to run.
  bool LogoShowAnimComplete() const { return logoShowAnimComplete; }
  bool LogoHideAnimComplete() const { return logoHideAnimComplete; }
  /// The film is over, or will not play.
  bool LogoShowVideoComplete() const { return isVideoOver; }

  /// Where the bar heads for. It only ever moves forward.
  void SetTargetValue(float value);
  bool CheckSliderAnimComplete() const { return slider->Value() >= targetValue; }

  void OnShow(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void ShowContentTexts();
  void AdvanceBar(float elapseSeconds);
  void ShowProgress(float value);
  void PrepareVideo();
  void PlayVideo();
  void EndVideo();
  void SkipVideo();

  Ref<Picture> Logo_Image;
  Ref<Node> logo, loadingCanvas, Video_RawImage;
  Ref<GlyphonLocalize> loadingText;
  Ref<Slider> slider;
  Ref<DelayButton> VideoSkip_Btn;
  std::vector<Ref<Node>> Content_Objs;
  Ref<Skeleton> VideoPlayer;

  float waitTime = 0.5f;
  float targetValue = 0;
  bool isLanguageInit = false;
  bool logoShowAnimComplete = false;
  bool logoHideAnimComplete = false;
  bool isActiveVideo = false;
  bool isVideoOver = false;
  /// The film stopped the music.
  bool isBGPlayMusic = false;
};

}  // namespace pellor
