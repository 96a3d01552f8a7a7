/*
 * Plays one story, a tap per line, between an entrance and an exit animation. OnInit fetches the
 * lines for the chapter and build step and resets the state, OnShowInit brings the pieces in, and
 * Next moves `storyIndex` on and refreshes text and portrait. The bars and box, the typing and the
 * portrait run on separate handles, so a new line can stop the last two without disturbing the
 * first. Skip, escape and a tap after the last line all end in Close, which hides the form once
 * the exit has played.
 */
#include "map/story/story_panel.h"

#include "framework/events/event_component.h"
#include "framework/localization/localization_component.h"
#include "framework/sound/sound_extension.h"
#include "player/records/story_model.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

constexpr float kFirstLineDelay = 0.7f;
// The top bar uses this offset as it is and the bottom bar uses it negated, so they leave in
// opposite directions.
constexpr Vec2 kBarAway{0, 600};
constexpr Vec2 kPortraitEntry{-788, 624}, kPortraitRest{-328, 624}, kPortraitExit{-828, 624};

// A line of 40 characters takes 4 seconds in an East Asian language and 2 seconds in others.
float CharactersPerSecond() { return GameManager::Localization->RecentLanguageIsEastAsianLanguage() ? 10 : 20; }

}  // namespace

PELLOR_COMPONENT(StoryPanel);

void StoryPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(Skip_Btn, Next_Btn, Name_Text, Content_Text, Avator_Image, namePlate, triangleMarkOnNextBtn, Anim_CanvasGroups);
}

void StoryPanel::OnInit(const UserData& userData) {
  const auto [chapterID, buildSchedule] = userData.Or(StoryKey());
  curStoryDict = DTHelp::Get().GetDictByBuildSchedule(chapterID, buildSchedule);
  StoryModel::Instance().RecordShowStoryData(chapterID, buildSchedule);
  storyIndex = 1;
  closing = false;

  Skip_Btn->OnInit(opening, [this] { Close(); });
  Next_Btn->OnInit(opening, [this] { Next(); });
  Skip_Btn->interactable = true;
  Next_Btn->GetNode()->SetActive(true);
  Content_Text->SetText("");
  namePlate->SetActive(false);
  if (!curStoryDict.empty()) {
    Delay(typing, kFirstLineDelay, [this] { SetText(); });
    SetAvatorImage();
  }
  FollowReadingDirection();
  CenterForm::OnInit(userData);
}

void StoryPanel::OnRelease() {
  curStoryDict.clear();
  sequence.Kill();
  typing.Cancel();
  portraitChange.Cancel();
  CenterForm::OnRelease();
}

void StoryPanel::FollowReadingDirection() {
  // Wrapped text starts from the right by itself.
  const bool mirrored = GameManager::Localization->GetLanguage() == Language::Arabic;
  // Taking the absolute value first makes the result independent of the side the mark is on now.
  // An x of 40 becomes -40 for Arabic, stays -40 on the next opening, and returns to 40 after a
  // change of language.
  float& markX = triangleMarkOnNextBtn->anchoredPosition.x;
  markX = mirrored ? -std::abs(markX) : std::abs(markX);
}

void StoryPanel::OnShowInit() {
  const auto& pieces = Anim_CanvasGroups;
  pieces[TopBar]->SetLocalPosition(kBarAway);
  pieces[BottomBar]->SetLocalPosition(-kBarAway);
  pieces[Controls]->alpha = pieces[Box]->alpha = 0;
  pieces[Portrait]->SetLocalPosition(kPortraitEntry);
  pieces[Box]->scale = Vec2(0);
  GameManager::Event->Fire(CommonEventType::DecorationScaleUp);

  sequence.Kill();
  sequence = Tween(this).Sequence().SetEase(Ease::InOutSine);
  // Joined steps run alongside the last appended one. The bars arrive by 0.5 seconds and the
  // controls by 0.7, then the portrait and the box come in together, the box's scaling ending
  // last.
  sequence.Append(Tween(pieces[TopBar]).MoveTo(Vec2(0), 0.5f))
      .Join(Tween(pieces[BottomBar]).MoveTo(Vec2(0), 0.5f))
      .Append(Tween(pieces[Controls]).FadeTo(1, 0.2f))
      .Append(Tween(pieces[Portrait]).MoveTo(kPortraitRest, 0.4f))
      .Join(Tween(pieces[Box]).FadeTo(1, 0.2f).SetEase(Ease::OutSine))
      .Join(Tween(pieces[Box]).ScaleTo(1, 0.6f).SetDelay(0.1f).SetEase(Ease::OutSine));
  CenterForm::OnShowInit();
}

void StoryPanel::SetText() {
  const HelpData& line = curStoryDict.at(storyIndex);
  namePlate->SetActive(!line.Name.empty());
  if (!line.Name.empty()) Name_Text->SetTerm("Story." + line.Name);
  Content_Text->SetTerm("Story." + line.Dialogue);
  SoundExtension::PlayAudio(line.SoundEffect);
  // The previous reveal must stop first, or two tweens would set the visible characters of the
  // same label.
  typing.Cancel();
  Launch(typing, Typewrite());
}

Routine StoryPanel::Typewrite() {
  Text* label = Content_Text->Target();
  // The text is hidden before the wait so that the full line does not flash up for a frame. The
  // count is taken only after that frame, and 30 characters at 20 per second then take 1.5
  // seconds.
  label->maxVisibleCharacters = 0;
  co_await NextFrame();
  const auto count = static_cast<float>(label->CharacterCount());
  const auto reveal = [label](float shown) { label->maxVisibleCharacters = static_cast<int>(std::lround(shown)); };
  Tween(label).Value(0, count, count / CharactersPerSecond(), reveal).OwnedBy(typing);
}

void StoryPanel::SetAvatorImage() {
  const std::string& avatar = curStoryDict.at(storyIndex).Avatar;
  portraitChange.Cancel();
  // No load is needed for an empty avatar, which is made transparent, or for the one already in
  // place. Setting the colour outright also repairs a fade that the cancel above cut short.
  if (avatar.empty() || avatar == shownAvatar) {
    Avator_Image->color = WithAlpha(kWhite, avatar.empty() ? 0 : 1);
    return;
  }
  // The picture stays a black silhouette until the sprite arrives, then brightens to its own
  // colours.
  Avator_Image->color = kBlack;
  VantorUtility::LoadAssetAsync(portraitChange, avatar, [this, avatar](Sprite portrait) {
    // A failed load hides the picture but leaves `shownAvatar` alone, as it still names the sprite
    // in place. A later line with the failed avatar therefore tries to load it again.
    if (!portrait) {
      Avator_Image->color = WithAlpha(kWhite, 0);
      return;
    }
    shownAvatar = avatar;
    Avator_Image->sprite = std::move(portrait);
    Tween(Avator_Image).ColorTo(kWhite, 0.4f).OwnedBy(portraitChange);
  });
}

void StoryPanel::Next() {
  if (closing) return;
  if (!curStoryDict.contains(storyIndex + 1)) {
    Next_Btn->GetNode()->SetActive(false);
    return Close();
  }
  ++storyIndex;
  SetText();
  SetAvatorImage();
}

void StoryPanel::Close() {
  // Only the first call goes on, since escape or another button may call again while the exit is
  // playing.
  if (std::exchange(closing, true)) return;
  Skip_Btn->interactable = false;
  GameManager::Event->Fire(CommonEventType::DecorationScaleDown);

  const auto& pieces = Anim_CanvasGroups;
  // Finishing the entrance first lets the exit start from the resting places, even when the story
  // is closed halfway in.
  sequence.Complete();
  sequence = Tween(this).Sequence();
  sequence.Append(Tween(pieces[Box]).FadeTo(0, 0.2f))
      .Join(Tween(pieces[Box]).ScaleTo(0, 0.2f))
      .Join(Tween(pieces[Portrait]).MoveTo(kPortraitExit, 0.3f).SetDelay(0.1f))
      .Append(Tween(pieces[Controls]).FadeTo(0, 0.15f))
      .Append(Tween(pieces[BottomBar]).MoveTo(-kBarAway, 0.4f))
      .Join(Tween(pieces[TopBar]).MoveTo(kBarAway, 0.4f))
      .OnComplete(opening, [this] { Hide(); });
}

}  // namespace pellor
