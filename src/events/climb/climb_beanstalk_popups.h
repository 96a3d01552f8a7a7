#pragma once

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/clock_bar.h"

/// The popups around the beanstalk: what it is, and what giving up a level would cost.
namespace pellor {

/// Introduces the event to a player who cannot join it yet.
class ClimbBeanstalkWelcomeMenu final : public PopupMenuForm {
 public:
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> closeButton;
  Ref<GlyphonLocalize> buttonText;
};

/// The streak, about to drop. A section of the quit confirmation and of the board's offer to continue.
class ClimbBeanstalkLosePanel final : public Component {
 public:
  void SetPanel();

 private:
  void Bind(Binder& bind) override;

  Ref<Text> recentWinStreakText, lastWinStreakText;
};

/// Asks before a level is given up with a streak at stake. Its user data is the level's difficulty, 0 to 2.
class ClimbBeanstalkQuitConfirmMenu final : public PopupMenuForm {
 public:
  void SetOnQuitBtnClcked(Action inputCallBack) { onQuitBtnClickedCallback = std::move(inputCallBack); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void SetBgImage(size_t difficulty);

  Ref<DelayButton> closeBtn, quitBtn;
  Ref<ClimbBeanstalkLosePanel> warning;
  Ref<Picture> BgImage, Ribbon;
  std::vector<Sprite> BgSprites, RibbonSprites;
  Ref<GlyphonLocalize> Title_Text;
  Action onQuitBtnClickedCallback;
};

/// A word on win streaks. No screen opens it at present.
class WinningStreakTipMenu final : public PopupMenuForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnReset() override;
  void OnHide() override;
  void OnClose() override { Hide(); }
  void OnCountDownOver();

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> playButton, closeButton;
  Ref<ClockBar> clockBar;
};

}  // namespace pellor
