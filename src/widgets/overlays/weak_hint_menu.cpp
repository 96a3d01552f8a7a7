#include "widgets/overlays/weak_hint_menu.h"

#include "engine/scene/screen.h"
#include "framework/ui/game_ui_component.h"
#include "widgets/prompts/pop_in.h"

namespace pellor {

PELLOR_COMPONENT(WeakHintMenu);

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kRise = 80;
constexpr float kRiseSeconds = 1.2f;
constexpr float kUsualHeight = 0.15f;

}  // namespace

void WeakHintMenu::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(root, background, weakHintText);
}

void WeakHintMenu::SetHintText(std::string_view term, Vec2 startPos, std::vector<std::string> args) {
  weakHintText->SetTerm(term, std::move(args));
  newStartPos = {0, startPos.y};
}

void WeakHintMenu::OnShow(const UserData& userData) {
  Rewind();
  root->SetActive(true);
  PopIn(root.Get());
  Tween(root).MoveYTo(kRise, kRiseSeconds).SetRelative().SetDelay(kPopSeconds).OnComplete(this, [this] { Hide(); });
  Tween(weakHintText).FadeTo(0, 0.5f).SetDelay(kPopSeconds + 0.9f);
  UIForm::OnShow(userData);
}

void WeakHintMenu::OnHide() {
  Rewind();
  UIForm::OnHide();
}

void WeakHintMenu::Rewind() {
  background->SetEnabled(true);
  root->SetActive(false);
  Tween(root).Kill();
  Tween(weakHintText).Kill();
  weakHintText->GetNode()->alpha = 1;
  root->SetCanvasPosition(newStartPos);
}

void UIExtension::ShowWeakHint(std::string term, std::vector<std::string> args, bool disableBG) {
  ShowWeakHintAt(std::move(term), Screen::ViewportToWorld({0, kUsualHeight}), std::move(args), disableBG);
}

void UIExtension::ShowWeakHintAt(std::string term, Vec2 worldPosition, std::vector<std::string> args, bool disableBG) {
  GameManager::UI->ShowUIForm<WeakHintMenu>(GameManager::UI, [=](WeakHintMenu& toast) {
    toast.SetHintText(term, worldPosition * kWorldUnit, args);
    toast.OnShow();
    if (disableBG) toast.DisableBg();
  });
}

}  // namespace pellor
