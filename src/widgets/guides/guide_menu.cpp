/*
 * Runs one showing of a guide and then puts back what it borrowed. `OnInit` wires the OK button,
 * `OnShow` starts the dimming and the tip box and may be called again, and `OnRelease` undoes the
 * rest. Controls in `lifted` go home, while the nodes in `extraList` belong to the guide and are
 * destroyed.
 */
#include "widgets/guides/guide_menu.h"

#include "engine/tween/tween.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

constexpr float kDimAlpha = 0.78f;

void CopyPlacing(const Node& from, Node& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
}

}  // namespace

void GuideMenu::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(guideImage, tipBox, stage);
}

void GuideMenu::OnInit(const UserData& userData) {
  tipBox->SetOkButton(true);
  tipBox->okButton->OnInit(opening, [this] { Hide(); });
  UIForm::OnInit(userData);
}

void GuideMenu::OnShow(const UserData& userData) {
  node->SetActive(true);
  Tween(guideImage).Kill();
  // An image that doesn't catch touches is left undimmed. The fade starts from the zero alpha that
  // `OnRelease` leaves.
  if (guideImage->GetNode()->catchesTouches) Tween(guideImage).FadeTo(kDimAlpha, 0.2f);
  tipBox->OnShow(userData.Or(tipBox->GetNode()->LocalPosition()));
  UIForm::OnShow(userData);
}

void GuideMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (AutoHide && Input::Instance().TouchBegan()) Hide();
}

void GuideMenu::OnHide() {
  tipBox->OnHide();
  UIForm::OnHide();
}

void GuideMenu::OnCover() {
  UIForm::OnCover();
  onCoverAction.Emit();
}

void GuideMenu::OnReveal() {
  UIForm::OnReveal();
  onRevealAction.Emit();
}

void GuideMenu::OnRelease() {
  for (const auto& [control, standIn] : std::exchange(lifted, {})) {
    if (control && standIn) {
      control->SetParent(standIn->Parent(), true);
      control->SetSiblingIndex(standIn->SiblingIndex());
      CopyPlacing(*standIn, *control);
    } else if (control) {
      control->Destroy();
    }
    if (standIn) standIn->Destroy();
  }
  for (const Ref<Node>& extra : std::exchange(extraList, {})) VantorUtility::UnloadInstance(extra.Get());

  // A fade still running would overwrite the alpha set below.
  Tween(guideImage).Kill();
  guideImage->GetNode()->SetActive(true);
  guideImage->color = WithAlpha(kWhite, 0);
  guideImage->OnReset();
  AutoHide = false;
  onCoverAction.Clear();
  onRevealAction.Clear();
  UIForm::OnRelease();
}

void GuideMenu::Lift(Node* control) {
  if (control->IsWithin(stage.Get())) return;
  Node* standIn = control->Parent()->CreateChild("StandIn");
  standIn->SetSiblingIndex(control->SiblingIndex());
  standIn->ignoresLayout = control->ignoresLayout;
  CopyPlacing(*control, *standIn);
  lifted.push_back({control, standIn});
  control->SetParent(stage.Get(), true);
}

void GuideMenu::LiftUntilTapped(Button* button, Owner owner, Action onTapped) {
  Lift(button->GetNode());
  button->onClick.Add(opening, [this, owner, onTapped] {
    Hide();
    // The owner may have gone between the lifting and the tap.
    if (owner.Alive()) Invoke(onTapped);
  });
}

void GuideMenu::AttachButton(DelayButton* button) {
  Node* copy = extraList.emplace_back(button->GetNode()->Clone(stage.Get())).Get();
  copy->SetSize(button->GetNode()->Size());
  copy->SetCanvasPosition(button->GetNode()->CanvasPosition());
  DelayButton* attached = copy->GetComponent<DelayButton>();
  attached->OnInit(opening, [this, attached, real = Ref(button)] {
    attached->OnReset();
    // Taken out before the real click, whose listeners may change the guide, and run after it,
    // once at most.
    Action afterwards = std::exchange(guideImage->onTargetAreaClick, nullptr);
    if (real) real->onClick.Emit();
    Invoke(afterwards);
  });
}

void GuideMenu::AttachAsset(std::string address) {
  // A failed build arrives as null and is listed as well; `UnloadInstance` passes over it.
  VantorUtility::InstantiateAsync(opening, std::move(address), stage.Get(),
                                  [this](Node* built) { extraList.emplace_back(built); });
}

}  // namespace pellor
