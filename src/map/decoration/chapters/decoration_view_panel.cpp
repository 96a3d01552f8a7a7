/*
 * Fills a scrolling column with a row for each chapter and one on top for what is still to come,
 * and runs the unlocking of the next chapter. OnInit decides whether that sequence is due, and the
 * cards read the decision while they set themselves up. inAnim is the one lock: the sequence,
 * Decorate and View hold it, and the back key respects it. Picking a chapter stores its id in the
 * model, waits for the room to be built and then opens the matching form.
 */
#include "map/decoration/chapters/decoration_view_panel.h"

#include "map/decoration/chapters/decoration_panel.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/map_decoration_bg_panel.h"

namespace pellor {
namespace {

constexpr int kLastArea = Constant::GameConfig::MaxDecorationArea;
constexpr int kComingSoon = kLastArea + 1;
constexpr float kRowHeight = 800;

// Turns the order round: if kLastArea were 10, the coming-soon row would be 0, chapter 10 row 1
// and chapter 1 row 10.
int RowOf(int areaID) { return kComingSoon - areaID; }

class DecorationScrollPanel final : public PooledColumn {
 public:
  DecorationScrollPanel(int targetId, ScrollArea* area)
      : PooledColumn(area, kRowHeight, RowOf(targetId),
                     targetId == kComingSoon ? "DecorationPanelComingSoon" : "DecorationPanel", "DecorationPanelPool"),
        targetId(targetId) {}

  void Refresh() override {
    // A row out of sight has no instance, and is filled in when it gets one.
    if (!instance) return;
    auto* title = instance->Find("titleText")->GetComponent<GlyphonLocalize>();
    title->SetTerm("Story.Chapter{0}", {std::to_string(targetId)});
    // A row without a DecorationPanel gets just its title.
    if (auto* card = instance->GetComponent<DecorationPanel>()) card->InitializePanel(targetId);
  }

 private:
  void OnUnspawn() override {
    // The instance goes back to a pool, so its card must drop its loads and pictures first.
    if (auto* card = instance->GetComponent<DecorationPanel>()) card->OnRelease();
  }

  int targetId;
};

}  // namespace

PELLOR_COMPONENT(DecorationViewPanel);

void DecorationViewPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(scrollArea, closeBtn);
}

void DecorationViewPanel::OnInit(const UserData& userData) {
  DecorationModel& model = DecorationModel::Instance();
  const int unlocked = model.DecorationAreaID();
  const bool complete = model.CheckTargetAreaIsComplete(unlocked);
  const bool announced = model.NeedToShowDecorationViewAnim();
  // Used up at once, so the next opening doesn't announce the same chapter again.
  if (announced) model.SetNeedToShowDecorationViewAnim(false);
  // Only the unlocked chapter's chest can be taken, so the list never moves on from one that is still waiting.
  showUnlockNewAreaAnim = complete && !model.IsChestWaiting(unlocked) && (announced || unlocked < kLastArea);
  // Set before the list starts, because InitializePanel asks for both this and
  // showUnlockNewAreaAnim.
  areaAwaitingWipe = showUnlockNewAreaAnim ? unlocked : 0;
  inAnim = showUnlockNewAreaAnim;

  // Added from the top down, so that each column's index equals RowOf of its chapter.
  for (int areaID = kComingSoon; areaID >= 1; --areaID) {
    scrollArea->AddColumnLast(std::make_unique<DecorationScrollPanel>(areaID, scrollArea.Get()));
  }
  scrollArea->SetColumnCountDelta(2);
  // Starts on the coming-soon row when the last chapter is complete and there is nothing to
  // announce, otherwise on the unlocked chapter.
  scrollArea->currentIndex = RowOf(complete && unlocked == kLastArea && !announced ? kComingSoon : unlocked);
  scrollArea->OnInit();

  closeBtn->GetNode()->SetActive(!showUnlockNewAreaAnim);
  closeBtn->OnInit(opening, [this] { OnEscapeBtnClicked(); });
  CenterForm::OnInit(userData);
}

void DecorationViewPanel::OnRelease() {
  scrollArea->OnRelease();
  // A list closed in the middle of the sequence would otherwise stay deaf to touches at its next
  // opening.
  scrollArea->GetNode()->ignoresTouches = false;
  CenterForm::OnRelease();
}

bool DecorationViewPanel::CheckInitComplete() {
  for (int areaID = 1; areaID <= kLastArea; ++areaID) {
    // Rows without a card don't hold this up; the scroll area answers for those still to be
    // spawned.
    if (const DecorationPanel* card = CardOf(areaID); card && !card->CheckInitComplete()) return false;
  }
  return scrollArea->CheckSpawnComplete();
}

void DecorationViewPanel::OnShowInit() {
  if (showUnlockNewAreaAnim) Launch(opening, PlayUnlockSequence());
  CenterForm::OnShowInit();
}

void DecorationViewPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  scrollArea->OnUpdate(elapseSeconds, realElapseSeconds);
  CenterForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void DecorationViewPanel::OnEscapeBtnClicked() {
  if (!inAnim) Hide();
}

DecorationPanel* DecorationViewPanel::CardOf(int areaID) const {
  const ScrollColumn* row = scrollArea->At(RowOf(areaID));
  return row && row->Instance() ? row->Instance()->GetComponent<DecorationPanel>() : nullptr;
}

Routine DecorationViewPanel::PlayUnlockSequence() {
  DecorationModel& model = DecorationModel::Instance();
  const int finished = model.DecorationAreaID();
  // Scrolling switches dragging back on when it ends, so the list is kept from touches altogether.
  scrollArea->GetNode()->ignoresTouches = true;
  co_await Seconds(0.1f);
  // Cleared as the wipe begins: a card set up again after this shows the finished picture without
  // the old one on top.
  areaAwaitingWipe = 0;
  if (DecorationPanel* card = CardOf(finished)) co_await card->PlayLastChapterFinishAnim();

  // The wait below matches the scroll's half second, so the next card is in place before its lock
  // breaks.
  scrollArea->CenterTheTargetColumn(RowOf(finished + 1), 0.5f);
  co_await Seconds(0.5f);
  // Must come before the card's animation, which sets the card up from the model and would find
  // the chapter still locked.
  model.SetDecorationAreaID(finished + 1);
  if (DecorationPanel* card = CardOf(finished + 1)) card->PlayRecentChapterUnlockAnim();
  co_await Seconds(1);
  // The button comes back a little before inAnim is released; in those 0.3 seconds a tap on it
  // does nothing.
  closeBtn->GetNode()->SetActive(true);
  co_await Seconds(0.3f);
  inAnim = false;
  scrollArea->GetNode()->ignoresTouches = false;
}

void DecorationViewPanel::Decorate(int areaID) {
  // Tests and takes the lock in one step, so a second tap is dropped. OpenWhenRoomIsBuilt gives it
  // back.
  if (std::exchange(inAnim, true)) return;
  DecorationModel::Instance().SetDecorationOperatingAreaID(areaID);
  Launch(opening, OpenWhenRoomIsBuilt(false));
}

void DecorationViewPanel::View(int areaID) {
  if (std::exchange(inAnim, true)) return;
  // A temporary id, unlike the one Decorate sets: DecorationViewFinishedAreaPanel clears it when
  // it hides.
  DecorationModel::Instance().SetTempDecoratingOperatingAreaID(areaID);
  Launch(opening, OpenWhenRoomIsBuilt(true));
}

Routine DecorationViewPanel::OpenWhenRoomIsBuilt(bool onlyToView) {
  const Ref<MapDecorationBGPanel> room = MapDecorationBGPanel::Find();
  if (room) room->ShowOperatingArea();
  // Waits at least one frame, even when there is no room to wait for.
  do {
    co_await NextFrame();
  } while (room && !room->CheckInitComplete());

  // Gives the lock back when the form can't be opened, or the list would ignore its buttons from
  // then on.
  const Action failed = [this] { inAnim = false; };
  // The list goes only once it is covered, or the screen below would flash up in between.
  const auto shown = [this, onlyToView](UIForm&) {
    inAnim = false;
    if (!onlyToView) Hide();
  };
  GameManager::UI->ShowUIForm(onlyToView ? "DecorationViewFinishedAreaPanel" : "DecorationOperationPanel", opening,
                              shown, failed);
}

}  // namespace pellor
