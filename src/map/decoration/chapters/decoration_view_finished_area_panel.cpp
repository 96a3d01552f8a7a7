/*
 * Gives a form its close button and a hide action that clears the temporary area id set by
 * DecorationViewPanel::View, so the id lasts as long as the visit.
 */
#include "map/decoration/chapters/decoration_view_finished_area_panel.h"

#include "map/decoration/decoration_model.h"

namespace pellor {

PELLOR_COMPONENT(DecorationViewFinishedAreaPanel);

void DecorationViewFinishedAreaPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(closeBtn);
}

void DecorationViewFinishedAreaPanel::OnInit(const UserData& userData) {
  closeBtn->OnInit(opening, [this] { Hide(); });
  SetHideAction(this, [] { DecorationModel::Instance().ClearTempDecoratingOperatingAreaID(); });
  CenterForm::OnInit(userData);
}

}  // namespace pellor
