#include "widgets/overlays/weak_hint_menu.h"

#include <optional>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "framework/ui/game_ui_component.h"
#include "widgets/prompts/pop_in.h"

namespace pellor {

PELLOR_COMPONENT(WeakHintMenu);

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kRise = 80;
constexpr float kRiseSeconds = 1.2f;
constexpr float kUsualHeight = 0.15f;
constexpr float kFadeDelay = 0.9f;
constexpr float kFadeSeconds = 0.5f;
/// Kept between the toast, all the way up its rise, and a control under it.
constexpr float kControlGap = 24;

/// The room's people answer a tap, but they are the scene behind the screens, which a toast may cross.
bool IsScenery(const Node& node) {
  const UIForm* form = node.GetComponentInParent<UIForm>();
  return form && (form->UIType == UIFormType::Area1 || form->UIType == UIFormType::BgUI);
}

/// The controls that a touch would reach now, on the canvas, leaving out those of `form` and of the scenery.
std::vector<Rect> ControlsOutside(const Node* form) {
  std::vector<Rect> controls;
  Scene& scene = Scene::Instance();
  scene.ForEachVisible([&](Node& node, const Placement& placement, const Rect& clip) {
    const Control* control = node.GetComponent<Control>();
    if (!control || !control->interactable || node.IsWithin(form) || IsScenery(node)) return;
    const Rect shown = placement.toCanvas.Bounds(placement.rect).Intersect(clip);
    const Node* touched = scene.HitTest(shown.Center());
    if (touched && touched->GetComponentInParent<Control>() == control) controls.push_back(shown);
  });
  return controls;
}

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
  root->SetCanvasPosition(ClearOfControls(newStartPos));
  root->SetActive(true);
  PopIn(root.Get());
  Tween(root).MoveYTo(kRise, kRiseSeconds).SetRelative().SetDelay(kPopSeconds).OnComplete(this, [this] { Hide(); });
  // The box fades with its line, so that no empty box is left behind.
  Tween(root).FadeTo(0, kFadeSeconds).SetDelay(kPopSeconds + kFadeDelay);
  UIForm::OnShow(userData);
}

Vec2 WeakHintMenu::ClearOfControls(Vec2 start) const {
  const Vec2 size = root->Size();
  const Rect screen = Screen::Canvas();
  const std::vector<Rect> controls = ControlsOutside(node);
  // The box at a height, with all of its rise.
  const auto path = [&](float y) { return Rect{{-size.x / 2, y - size.y / 2}, {size.x / 2, y + size.y / 2 + kRise}}; };
  const auto blocker = [&](float y) -> const Rect* {
    for (const Rect& control : controls) {
      const Rect both = path(y).Intersect(control);
      if (both.Size().x > 0 && both.Size().y > 0) return &control;
    }
    return nullptr;
  };
  const auto search = [&](bool up) -> std::optional<float> {
    float y = start.y;
    for (const Rect* control = blocker(y); control; control = blocker(y)) {
      y = up ? control->max.y + kControlGap + size.y / 2 : control->min.y - kControlGap - size.y / 2 - kRise;
      if (path(y).Intersect(screen) != path(y)) return std::nullopt;
    }
    return y;
  };
  const std::optional<float> above = search(true), below = search(false);

  // The nearer clear place; where there is none, the first one serves.
  if (above && (!below || *above - start.y <= start.y - *below)) return {start.x, *above};
  return {start.x, below.value_or(start.y)};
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
  root->alpha = 1;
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
