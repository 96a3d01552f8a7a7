/*
 * Draws the debugger page of test operations in immediate mode, so the whole page is built again
 * at each draw. The level and chapter steppers keep their choice in members, and the buttons act
 * on those values. Button actions go through Cheat, which defers them instead of running them in
 * the middle of drawing.
 */
#include "services/debug/operations_window.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/constant.h"
#include "framework/data/data_node_component.h"
#include "framework/debug/debugger_component.h"
#include "framework/events/event_component.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "player/data/player_data_events.h"
#include "player/records/level_model.h"
#include "services/ads/ads_component.h"
#include "services/notifications/notification_component.h"

namespace pellor {
namespace {

constexpr float kRowHeight = 96;
constexpr float kStepWidth = 200;
constexpr int kStarsForChapter = 20;
constexpr float kBoldShift = 2;

DebuggerComponent& Debugger() { return *GameManager::GetGameComponent<DebuggerComponent>(); }

// A button with all three of its state colours transparent, used because a button centres its
// text. The result of the press is ignored.
void CenteredLabel(const std::string& text, float width) {
  ImGui::PushStyleColor(ImGuiCol_Button, 0);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, 0);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, 0);
  ImGui::Button(text.c_str(), {width, kRowHeight});
  // The count must match the three pushes above, or the colours leak into later widgets.
  ImGui::PopStyleColor(3);
}

/// The debug font has one weight, so the title is struck twice, a little apart, to read as bold.
void BoldTitle(const std::string& text) {
  const float width = ImGui::GetContentRegionAvail().x;
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  const ImVec2 at{corner.x + (width - size.x) / 2, corner.y + (kRowHeight - size.y) / 2};
  const ImU32 color = ImGui::GetColorU32(ImGuiCol_Text);
  for (float shift : {0.0f, kBoldShift}) ImGui::GetWindowDrawList()->AddText({at.x + shift, at.y}, color, text.c_str());
  // Text put straight into the draw list takes no room in the layout, so this reserves the row.
  ImGui::Dummy({width, kRowHeight});
}

/// "<<", whatever `drawMiddle` draws in the width that it is given, and ">>". Gives -1, 0 or 1.
int Stepper(const char* id, const std::function<void(float width)>& drawMiddle) {
  // Takes off both buttons and the two gaps: 1000 wide with a spacing of 8 leaves 1000 - 2 * 208 =
  // 584.
  const float middle = ImGui::GetContentRegionAvail().x - 2 * (kStepWidth + ImGui::GetStyle().ItemSpacing.x);
  // Both steppers use the same button labels, so the pushed id keeps their buttons apart.
  ImGui::PushID(id);
  const bool down = ImGui::Button("<<", {kStepWidth, kRowHeight});
  ImGui::SameLine();
  drawMiddle(middle);
  ImGui::SameLine();
  const bool up = ImGui::Button(">>", {kStepWidth, kRowHeight});
  ImGui::PopID();
  // The two booleans subtract as integers: only ">>" gives 1, only "<<" gives -1, and neither
  // gives 0.
  return up - down;
}

/// The models already loaded stay in memory, so restart straight after.
void ClearAllSavedData() {
  Preferences::Instance().DeleteAll();
  GameManager::DataNode->Clear();
  GameManager::Task->OnReset();
  GameManager::Task->OnInit({});
  GameManager::UI->OnInit();
}

/// Each flag flips on its own. Both are read first: the ads flag, read for the first time, would copy the player's.
void FlipRemoveAds() {
  const bool playerRemoved = GameManager::PlayerData->IsRemoveAds();
  const bool popupsRemoved = GameManager::Ads->IsRemovePopupAds();
  GameManager::PlayerData->SetIsRemoveAds(!playerRemoved);
  GameManager::Ads->SetIsRemovePopupAds(!popupsRemoved);
  // Comes after both flags are set, so that the request is made under the new state.
  GameManager::Ads->RequestAds();
}

void AddProps() {
  for (const TotalItemData& prop :
       {TotalItemData::Prop_Absorb, TotalItemData::Prop_AddOneStep, TotalItemData::Prop_Back,
        TotalItemData::Prop_ChangePos, TotalItemData::Prop_Grab}) {
    GameManager::PlayerData->AddItemNum(prop, 100);
  }
}

void AddStars() {
  GameManager::PlayerData->AddItemNum(TotalItemData::Star, 10);
  // Fired after the stars are added, so listeners that read the count find the new one.
  GameManager::Event->Fire(StarNumRefreshEventArgs{});
}

// The flag is named after Mytarget, but the log text and the button label both present it as the
// use of Yandex.
void FlipSecondNetwork() {
  const bool use = !GameManager::Ads->IsUseMytarget();
  GameManager::Ads->SetIsUseMytarget(use);
  Log::Debug("是否使用Yandex：{0}", use ? "使用" : "不使用");
}

}  // namespace

void OperationsWindow::Awake() {
  KestrumComponent::Awake();
  Debugger().RegisterDebuggerWindow(this, "Other/Operations", [this] { OnDrawScrollableWindow(); });
}

void OperationsWindow::OnDrawScrollableWindow() {
  BoldTitle("Operations");
  DrawLevelRow();
  // The action captures the window, not the number, so it uses the level selected at the time it
  // runs.
  Cheat("Open Target Level", [this] {
    GameManager::PlayerData->SetNowLevel(currentSelectLevel);
    GameManager::UI->OnInit();
  });
  Cheat("Level Win", cheats.winLevel);
  Cheat("Level Lose", cheats.loseLevel);
  ImGui::Separator();
  // The child region lets the long list scroll while the title, level row and first buttons stay
  // in place.
  ImGui::BeginChild("List");
  DrawList();
  ImGui::EndChild();
}

void OperationsWindow::DrawLevelRow() {
  // Zero means that nothing is chosen yet. Text that does not parse also gives 0, so emptying the
  // box brings the player's current level back at the next draw.
  if (currentSelectLevel == 0) currentSelectLevel = GameManager::PlayerData->NowLevel();
  // The number is the source and the buffer is rewritten from it at each draw. The limit of one
  // less than the buffer's size leaves room for the terminator.
  const int step = Stepper("Level", [this](float width) {
    *fmt::format_to_n(levelText.data(), levelText.size() - 1, "{}", currentSelectLevel).out = '\0';
    ImGui::SetNextItemWidth(width);
    // Equal padding above and below brings the box to the row's height: a font of 26 gets 35 on
    // each side, 96 in all.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kRowHeight / 2, (kRowHeight - ImGui::GetFontSize()) / 2});
    if (ImGui::InputText("##level", levelText.data(), levelText.size())) {
      currentSelectLevel = ParseNumber<int>(levelText.data()).value_or(0);
    }
    ImGui::PopStyleVar();
  });
  currentSelectLevel = std::clamp(currentSelectLevel, 0, LevelModel::MaxLevel) + step;
}

void OperationsWindow::DrawChapterRow() {
  int& chapter = currentDecorationAreaNum;
  if (chapter == 0) chapter = GameManager::PlayerData->DecorationAreaID();
  const int step = Stepper("Chapter", [&](float width) { CenteredLabel(std::to_string(chapter), width); });
  // Clamped after the step, so "<<" at chapter 1 stays at 1 and does not reach the 0 that means
  // unchosen.
  chapter = std::clamp(chapter + step, 1, Constant::GameConfig::MaxDecorationArea);
}

void OperationsWindow::DrawList() {
  Cheat("Clear all Saved Data", ClearAllSavedData);
  Cheat("Clear Remove Ads State", FlipRemoveAds);
  Cheat("道具增加100", AddProps);
  Cheat("添加金币 100000", [] { GameManager::PlayerData->AddItemNum(TotalItemData::Coin, 100'000); });
  Cheat("添加星星 10", AddStars);
  Cheat("是否使用Yandex", FlipSecondNetwork);
  // Drawn before the next button, whose label then shows a chapter that is already filled in and
  // within range.
  DrawChapterRow();
  Cheat(fmt::format("测试装修第{0}章", currentDecorationAreaNum),
        [this] { SetDecorationAreaToTargetID(currentDecorationAreaNum); });
  Cheat("Send Test Notification in 1min", [] { GameManager::Notification->DEBUG_SendTestNotification(); });
  Cheat("排行榜排名调到101名", [this] { Invoke(cheats.setLeaderBoardRank, 101); });
  Cheat("Add CollectClover 40 Key", [this] { Invoke(cheats.addClover, 40); });
  Cheat("爬藤胜利", cheats.winClimb);
  Cheat("爬藤失败", cheats.loseClimb);
}

void OperationsWindow::Cheat(const std::string& label, Action action) {
  Debugger().AddCharacters(label);
  // An empty action still draws its button, but pressing it does nothing.
  if (ImGui::Button(label.c_str(), {ImGui::GetContentRegionAvail().x, kRowHeight}) && action) {
    Defer(this, std::move(action));
  }
}

void OperationsWindow::SetDecorationAreaToTargetID(int targetAreaID) {
  // The stars are granted before the chapter starts, so they are there for whatever the start
  // spends or checks. The interface is set up again last, once both changes are made.
  GameManager::PlayerData->AddItemNum(TotalItemData::Star, kStarsForChapter);
  Invoke(cheats.startDecorationArea, targetAreaID);
  GameManager::UI->OnInit();
}

}  // namespace pellor
