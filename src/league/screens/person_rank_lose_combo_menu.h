#pragma once

#include "framework/ui/popup_menu_form.h"
#include "league/screens/person_rank_lose_panel.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Warns that quitting the level ends the win streak. Its user data is the level's difficulty, from 0 to 2.
class PersonRankLoseComboMenu final : public PopupMenuForm {
 public:
  /// The next step of quitting, which runs once, after the streak has been seen to drop.
  void SetOnQuitBtnClcked(Owner owner, Action callback);

  bool IsAutoRelease() const override { return !quitButtonClicked; }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnQuitButtonClick();

  Ref<DelayButton> closeBtn, quitBtn;
  Ref<PersonRankLosePanel> personRankPanel;
  Ref<Picture> BgImage, Ribbon;
  std::vector<Sprite> BgSprites, RibbonSprites;
  Ref<GlyphonLocalize> Title_Text;
  bool quitButtonClicked = false;
  Action onQuitBtnClickedCallback;
};

}  // namespace pellor
