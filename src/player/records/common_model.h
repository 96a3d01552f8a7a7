#pragma once

#include "player/data/base_model.h"

namespace pellor {

struct CommonModelData {
  /// Until the first date check.
  bool NewPlayer = true;
  bool HasOpenDebug = false;
  bool IsAudioMuted = false;
  bool IsMusicMuted = false;
  bool IsShakeMuted = false;
  /// Kept, and read by the ads as they start, but no screen switches it: the settings popup keeps its four switches,
  /// for music, sound, vibration and reminders, so it stays as saved.
  bool IsKidMode = false;
  int Music = 1;
  /// 0 until one is drawn or chosen.
  int HeadPortrait = 0;
  std::optional<std::string> Language;
  std::optional<std::string> PlayerName;
  bool IsSetPlayerName = false;
  bool IsShowSettingRedPoint = true;
  bool IsShowHeadPortraitRedPoint = true;
  bool IsShowChangeImageRedPoint = true;
  bool IsShowChangeImageToggleRedPoint = true;
  bool IsShowLogoVideo = true;

  SAVED_MEMBERS(NewPlayer, HasOpenDebug, IsAudioMuted, IsMusicMuted, IsShakeMuted, IsKidMode, Music, HeadPortrait,
                Language, PlayerName, IsSetPlayerName, IsShowSettingRedPoint, IsShowHeadPortraitRedPoint,
                IsShowChangeImageRedPoint, IsShowChangeImageToggleRedPoint, IsShowLogoVideo)
};

/// The player's settings, avatar and name.
class CommonModel final : public BaseModel<CommonModel, CommonModelData> {
 public:
  void SetNewPlayer(bool value) { Change(Data.NewPlayer, value); }
  void SetOpenDebug(bool value) { Change(Data.HasOpenDebug, value); }
  void SetShowLogoVideo(bool value) { Change(Data.IsShowLogoVideo, value); }
  void SetLanguage(std::string_view name) { Change(Data.Language, std::string(name)); }
  void SetAudioMuted(bool value) { Change(Data.IsAudioMuted, value); }
  void SetMusicMuted(bool value) { Change(Data.IsMusicMuted, value); }
  void SetShakeMuted(bool value) { Change(Data.IsShakeMuted, value); }
  void SetKidMuted(bool value) { Change(Data.IsKidMode, value); }
  void SetMusicIndex(int index) { Change(Data.Music, index); }
  bool SetHeadPortrait(int index) { return Change(Data.HeadPortrait, index); }
  void SetPlayerName(std::string_view name) { Change(Data.PlayerName, std::string(name)); }
  void RecordPlayerNameInput() { Change(Data.IsSetPlayerName, true); }
  void SetIsShowSettingRedPoint(bool value) { Change(Data.IsShowSettingRedPoint, value); }
  void SetIsShowHeadPortraitRedPoint(bool value) { Change(Data.IsShowHeadPortraitRedPoint, value); }
  void SetIsShowChangeImageRedPoint(bool value) { Change(Data.IsShowChangeImageRedPoint, value); }
  void SetIsShowChangeImageToggleRedPoint(bool value) { Change(Data.IsShowChangeImageToggleRedPoint, value); }
};

}  // namespace pellor
