#pragma once

#include "framework/ui/popup_menu_form.h"
#include "league/screens/ranking_list.h"

namespace pellor {

/// The final ranking of a term, and whether the player goes up a tier. Closing it, by whatever route, claims the prize.
class PersonRankFinishedMenu final : public PopupMenuForm {
 public:
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

  void ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition);

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void SetImages();
  void Redraw();
  Routine ShowPromotion();

  Ref<RankingList> ranking;
  Ref<DelayButton> okButton;
  Ref<Node> upRankObj, keepRankObj, rankUpImg;
  Ref<Picture> preRankImg, nowRankImg, keepRankImg;
  Ref<GlyphonLocalize> preRankText, nowRankText, keepRankText, describeText;
  Scope promotion;
};

}  // namespace pellor
