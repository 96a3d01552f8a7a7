/*
 * Keeps the room of the current chapter loaded behind the map and lets its characters speak. A
 * change of chapter releases the old room, loads the next asynchronously and adopts it when it
 * arrives, so `recentDecorationArea` can be null in between and most calls then do nothing.
 * Purchases run through the room's slot animation and come back to `Celebrate`. Speech comes from
 * taps, from purchases or from a timer on the idle home screen, and all of it ends in `Say`.
 */
#include "map/decoration/room/map_decoration_bg_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "map/decoration/decorating/decoration_operation_panel.h"
#include "map/decoration/decoration_model.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

constexpr float kAutoPlayDialogBubbleInterval = 60;
constexpr float kStoryZoom = 1.2f;
constexpr float kZoomSeconds = 0.6f;

// Home counts as on top only when no popup lies over it.
bool IsHomeOnTop() {
  const UIForm* screen = GameManager::UI->TopForm(UIFormType::CenterUI);
  return screen && screen->UIFormName() == "MapTopPanelManager" && !GameManager::UI->TopForm(UIFormType::PopupUI);
}

}  // namespace

PELLOR_COMPONENT(MapDecorationBGPanel);

void MapDecorationBGPanel::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(decorationAreaRoot, dialogBubble);
}

void MapDecorationBGPanel::OnInit(const UserData& userData) {
  EventComponent& events = *GameManager::Event;
  // The subscriptions belong to `opening`, the scope for one showing of the form.
  events.Subscribe<ChangeDecorationAreaEventArgs>(opening, [this](const auto&) { ShowOperatingArea(); });
  events.Subscribe(opening, CommonEventType::DecorationScaleUp, [this] { ZoomForStory(true, kZoomSeconds); });
  events.Subscribe(opening, CommonEventType::DecorationScaleDown, [this] { ZoomForStory(false, kZoomSeconds); });
  HideDialogBubble();
  ShowOperatingArea();
  UIForm::OnInit(userData);
}

void MapDecorationBGPanel::OnRelease() {
  // Changes are ended before the highlights are cleared, so that no late step or callback touches
  // the room after the form has gone.
  FinishUpgradeAnims();
  ChangeAllDecorationObjectPartToNormalMaterial();
  ZoomForStory(false, 0);
  // Leaving the map cuts a chest's show short, and with it the call that would have ended the celebration.
  DecorationModel::Instance().inAreaCompleteAnim = false;
  UIForm::OnRelease();
}

void MapDecorationBGPanel::ShowOperatingArea() {
  const std::string address = DecorationModel::Instance().GetNowAreaResourceName();
  // The address is stored and compared in one step. A repeated event for the same chapter stops
  // here, even while its room is still loading.
  if (std::exchange(requestedArea, address) == address) return;
  initAreaFinished = false;
  // A load still under way must be dropped first, or its callback could adopt the room of the
  // chapter just left.
  building.Cancel();
  ReleaseArea();
  VantorUtility::InstantiateAsync(building, address, decorationAreaRoot.Get(), [this](Node* room) {
    // Even a room that failed to load counts as ready, so that the chapter list never waits for it for good.
    initAreaFinished = true;
    if (room) AdoptArea(*Ref(room->GetComponent<DecorationArea>()));
  });
}

/// Before the next is loaded, because two rooms are a lot of texture. The chapter list hides the gap.
void MapDecorationBGPanel::ReleaseArea() {
  if (!recentDecorationArea) return;
  recentDecorationArea->OnRelease();
  VantorUtility::UnloadInstance(recentDecorationArea->GetNode());
  Defer(this, Assets::UnloadUnused);
}

void MapDecorationBGPanel::AdoptArea(DecorationArea& area) {
  // Set before the speakers are gathered, since `InitClickToPlayDialogScript` searches this room.
  recentDecorationArea = &area;
  area.OnInit();
  HideDialogBubble();
  InitClickToPlayDialogScript();
  // Fired last, so that listeners find the slots set up and the speakers ready.
  GameManager::Event->Fire(DecorationAreaBuiltEventArgs{});
}

void MapDecorationBGPanel::ZoomForStory(bool zoomedIn, float seconds) {
  // Zooming out may begin before zooming in has ended; the newer one must win.
  Tween(decorationAreaRoot).Kill();
  Tween(decorationAreaRoot).ScaleTo(zoomedIn ? kStoryZoom : 1, seconds);
  // The people fade in step with the zoom: out when it closes in, back when it widens.
  if (recentDecorationArea) recentDecorationArea->FadePeople(zoomedIn ? 0 : 1, seconds);
}

std::vector<Vec2> MapDecorationBGPanel::GetAllUnlockBtnPosition() const {
  return recentDecorationArea ? recentDecorationArea->GetAllUnlockBtnPosition() : std::vector<Vec2>();
}

void MapDecorationBGPanel::ChangeAllDecorationObjectPartMaterial() {
  if (recentDecorationArea) recentDecorationArea->HighlightOfferedItems();
}

void MapDecorationBGPanel::ChangeAllDecorationObjectPartToNormalMaterial() {
  if (recentDecorationArea) recentDecorationArea->ClearHighlights();
}

void MapDecorationBGPanel::FinishUpgradeAnims() {
  if (recentDecorationArea) recentDecorationArea->FinishUpgradeAnims();
}

void MapDecorationBGPanel::PlayCharacterAction() {
  if (recentDecorationArea) recentDecorationArea->PlayCharacterAction();
}

void MapDecorationBGPanel::FirstTimeDecorate(int positionFlag) {
  if (!recentDecorationArea) return;
  // `Celebrate` runs only if the change plays to its end, because finishing it early discards this
  // callback.
  recentDecorationArea->FirstTimeDecorate(positionFlag, [this, positionFlag] { Celebrate(positionFlag); });
}

void MapDecorationBGPanel::Celebrate(int slot) {
  if (auto* screen = GameManager::UI->GetUIForm<DecorationOperationPanel>()) {
    screen->CountDecoratedItem(GetAllUnlockBtnPosition().at(slot));
  }
  // The change may have swapped a character's part, so the list is rebuilt before anyone is asked
  // to speak.
  InitClickToPlayDialogScript();
  PlayCharacterAction();
  const DecorateItem* item = DecorationModel::Instance().GetTargetDecorationItem(recentDecorationArea->areaId, slot);
  if (!item) return;
  PlayDialogueForSpecificCharacter(item->PlayDialogueCharacterIndex, item->PlayDialogueTerm);
  recentDecorationArea->PlayCharacterSound(*item);
}

void MapDecorationBGPanel::InitClickToPlayDialogScript() {
  ctpdScriptInThisAreaList.clear();
  if (!recentDecorationArea) return;
  for (ClickToPlayDialog* character : recentDecorationArea->GetNode()->GetComponentsInChildren<ClickToPlayDialog>()) {
    ctpdScriptInThisAreaList.emplace_back(character);
    // A tap passes false for `skipClickSound`, so it is heard as a click; speech that starts by
    // itself passes true.
    character->clickArea->OnInit(character, [this, character] { SayIdleLine(*character, false); });
  }
}

void MapDecorationBGPanel::PlayDialogueForSpecificCharacter(int characterIndex, std::string_view term) {
  if (term.empty()) return;
  for (const Ref<ClickToPlayDialog>& character : ctpdScriptInThisAreaList) {
    // A listed character may have been destroyed with its part since the list was made. Every
    // character with a matching index speaks, not just the first.
    if (character && character->characterIndex == characterIndex) Say(term, *character, true);
  }
}

void MapDecorationBGPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  CountIdleTime(elapseSeconds);
}

void MapDecorationBGPanel::CountIdleTime(float elapseSeconds) {
  timeToCheckPanelState -= elapseSeconds;
  if (timeToCheckPanelState <= 0) {
    // The forms are looked at only once a second. Time still adds up between looks, but away from
    // home each look wipes it, so it never gets near 60.
    timeToCheckPanelState = 1;
    if (!IsHomeOnTop()) accumulatedTime = 0;
  }
  // A held touch restarts the wait on every frame.
  accumulatedTime = Input::Instance().TouchHeld() ? 0 : accumulatedTime + elapseSeconds;
  if (accumulatedTime <= kAutoPlayDialogBubbleInterval) return;
  // Reset before looking for a speaker, so a room without any waits another full interval instead
  // of trying on each frame.
  accumulatedTime = 0;
  if (ctpdScriptInThisAreaList.empty()) return;
  if (const ClickToPlayDialog* speaker = Random::Shared().Pick(ctpdScriptInThisAreaList).Get())
    SayIdleLine(*speaker, true);
}

const IdleDialogueData* MapDecorationBGPanel::ChooseIdleLine(int characterIndex) {
  DecorationModel& model = DecorationModel::Instance();
  auto lines = DTIdleDialogue::Get().GetAllAvailableIdleDialogueData(
      model.GetDecorationOperatingAreaID(), model.GetOperatingAreaFinishDecortionCount(), characterIndex);
  if (lines.size() > 1) std::erase_if(lines, [this](const auto* line) { return line->ID == lastIdleDialogueDataID; });
  // The default line is not remembered, so the last chosen line stays excluded.
  if (lines.empty()) return DTIdleDialogue::Get().GetDefaultDialogueData();
  const IdleDialogueData* line = Random::Shared().Pick(lines);
  lastIdleDialogueDataID = line->ID;
  return line;
}

void MapDecorationBGPanel::SayIdleLine(const ClickToPlayDialog& speaker, bool skipClickSound) {
  const IdleDialogueData* line = ChooseIdleLine(speaker.characterIndex);
  if (!line) return Log::Error("There is no idle dialogue");
  SoundExtension::PlayAudio(line->SoundEffect);
  Say(line->Dialogue, speaker, skipClickSound);
}

void MapDecorationBGPanel::Say(std::string_view term, const ClickToPlayDialog& speaker, bool skipClickSound) {
  if (!skipClickSound) SoundExtension::PlayAudio(SoundType::SFX_Click);
  auto* screen = GameManager::UI->GetUIForm<DecorationOperationPanel>();
  // While the decorating panel is running, it shows the line in its own way and the bubble here
  // stays untouched.
  if (screen && screen->Running()) return screen->PlayDialogBubble(term, speaker);
  dialogBubble->ShowTalk(term, speaker);
}

}  // namespace pellor
