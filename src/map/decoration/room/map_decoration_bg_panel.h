#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/game_ui_component.h"
#include "map/decoration/room/decoration_area.h"
#include "map/decoration/room/decoration_bg_dialog_bubble.h"
#include "map/story/story_tables.h"

namespace pellor {

/// Another room has been built and is on show.
struct DecorationAreaBuiltEventArgs {};

/// Holds the room behind the home screen, keeps it through levels, and gives its characters their voices.
class MapDecorationBGPanel final : public UIForm {
 public:
  /// Null while the map is not shown.
  static MapDecorationBGPanel* Find() { return GameManager::UI->GetUIForm<MapDecorationBGPanel>(); }

  /// Builds the room of the operating chapter, unless that is on show or on its way.
  void ShowOperatingArea();
  std::vector<Vec2> GetAllUnlockBtnPosition() const;
  void ChangeAllDecorationObjectPartMaterial();
  void ChangeAllDecorationObjectPartToNormalMaterial();
  /// Plays the change of a slot that has been paid for, and the characters' delight at it.
  void FirstTimeDecorate(int positionFlag);
  void FinishUpgradeAnims();
  void PlayCharacterAction();

  void InitClickToPlayDialogScript();
  void PlayDialogueForSpecificCharacter(int characterIndex, std::string_view term);
  void HideDialogBubble() { dialogBubble->Hide(); }

  bool IsAutoRelease() const override { return false; }
  /// Also true when the room could not be built, so that nothing waits for ever.
  bool CheckInitComplete() override { return initAreaFinished; }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void ReleaseArea();
  void AdoptArea(DecorationArea& area);
  void ZoomForStory(bool zoomedIn, float seconds);
  void Celebrate(int slot);
  void CountIdleTime(float elapseSeconds);
  const IdleDialogueData* ChooseIdleLine(int characterIndex);
  void SayIdleLine(const ClickToPlayDialog& speaker, bool skipClickSound);
  void Say(std::string_view term, const ClickToPlayDialog& speaker, bool skipClickSound);

  Ref<Node> decorationAreaRoot;
  Ref<DecorationBGDialogBubble> dialogBubble;
  Ref<DecorationArea> recentDecorationArea;
  std::string requestedArea;
  Scope building;
  bool initAreaFinished = false;

  std::vector<Ref<ClickToPlayDialog>> ctpdScriptInThisAreaList;
  int lastIdleDialogueDataID = 0;
  float accumulatedTime = 0;
  float timeToCheckPanelState = 1;
};

}  // namespace pellor
