#pragma once

#include "services/ads/units/ad_unit_base.h"

namespace pellor {

/// A unit whose ad covers the game once, and is then replaced.
class FullScreenAdUnit : public AdUnitBase {
 public:
  /// Drops an ad that has gone stale.
  bool IsLoaded() override;
  bool Show(std::string_view tag) override;
  void Dispose() override;

 protected:
  enum class Ending { Closed, FailedToShow, Expired };

  using AdUnitBase::AdUnitBase;

  void StartLoad(const std::string& id) override;
  void OnLoaded() override;
  /// Tells the game how a showing ended, just before the ad is dropped.
  virtual void Announce(Ending) {}

  std::unique_ptr<FullScreenAd> ad;
  /// The caller's tag for this showing.
  std::string userData;
  bool isShowing = false;

 private:
  bool IsExpired() const;
  void OnFailedToShow(const std::string& error);
  void Finish(Ending ending);
};

/// Pays the player: also when the ad could not be shown, which is no fault of theirs.
class RewardAdUnit : public FullScreenAdUnit {
 public:
  void Dispose() override;

 protected:
  using FullScreenAdUnit::FullScreenAdUnit;

  void StartLoad(const std::string& id) override;
  void OnLoaded() override;
  void Announce(Ending ending) override;
  void RecordOutcome(Ending ending) const;

 private:
  bool IsEarned(Ending ending) const { return ending != Ending::Closed || isUserEarnedReward; }

  bool isUserEarnedReward = false;
};

}  // namespace pellor
