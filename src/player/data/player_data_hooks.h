#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

/// Where the features built on top of the player's data plug into it.
namespace pellor {

enum class LoginStatus { PRE_DO, TODAY, NEW_DAY, LONG_AGO };

/// How far the rooms are decorated.
class IDecorationProgress {
 public:
  virtual int GetHighestFinishedDecorationAreaID() = 0;
  virtual int GetMinCommingSoonAreaID() = 0;
  virtual int DecorationAreaID() = 0;
  virtual int GetOperatingAreaFinishDecortionCount() = 0;
  virtual bool CheckTargetAreaIsComplete(int areaID) = 0;
  virtual bool GetTargetAreaGetReward(int targetAreaID) = 0;

  bool inAreaCompleteAnim = false;

 protected:
  ~IDecorationProgress() = default;
};

struct PlayerDataHooks {
  static PlayerDataHooks& Instance() { return Singleton<PlayerDataHooks>(); }

  /// While the old level is still stored. Ads are requested here.
  Signal<> onLevelChanging;
  /// At each new local day, which for a launch is in its first frame. The daily objectives start over here.
  Signal<> onNewDay;
  /// After `onNewDay`, with the days since the first launch, that one included. The login objectives count here.
  Signal<LoginStatus, int> onLoginChecked;
  /// Just before pop-up ads are saved as removed. The ad service takes note here.
  Signal<> onRemoveAds;
  std::function<IDecorationProgress&()> decoration;
};

}  // namespace pellor
