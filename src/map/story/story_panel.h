#pragma once

#include <map>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/center_form.h"
#include "map/story/story_tables.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Names a story, and is the user data of `StoryPanel`.
struct StoryKey {
  int chapterID = 0;
  int buildSchedule = 0;
};

/// Tells a story line by line, between cinema bars, while the room behind zooms in. Opening it records it as told.
class StoryPanel final : public CenterForm {
 public:
  void OnShowInit() override;
  void OnEscapeBtnClicked() override { Close(); }

 private:
  /// The order of `Anim_CanvasGroups`.
  enum Piece { TopBar, BottomBar, Controls, Portrait, Box };

  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void FollowReadingDirection();
  void SetText();
  Routine Typewrite();
  void SetAvatorImage();
  void Next();
  void Close();

  Ref<DelayButton> Skip_Btn, Next_Btn;
  Ref<GlyphonLocalize> Name_Text, Content_Text;
  Ref<Picture> Avator_Image;
  Ref<Node> namePlate, triangleMarkOnNextBtn;
  std::vector<Ref<Node>> Anim_CanvasGroups;

  std::map<int, HelpData> curStoryDict;
  int storyIndex = 1;
  std::string shownAvatar;
  Motion sequence;
  Scope typing, portraitChange;
  bool closing = false;
};

}  // namespace pellor
