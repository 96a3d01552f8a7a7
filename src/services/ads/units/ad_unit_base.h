#pragma once

#include <cstdint>
#include <deque>
#include <limits>

#include "engine/core/action.h"
#include "services/ads/ads_id_model.h"
#include "services/ads/units/ad_unit_profile.h"

namespace pellor {

class Node;

struct AdsEvent {
  Action action;
  float delayTime = 0;
};

/// One kind of ad on one network, which keeps itself loaded: it gives up on a silent load, moves through its ids and
/// waits longer after each round of failures.
class AdUnitBase : public Object {
 public:
  /// Seconds. The first read decides for the whole run.
  static float AdsTimeout();
  static Node* AdsCanvas();
  /// Whether a paid value is fit to be reported.
  static bool AddLocalPriceLog(std::string_view precision, int64_t value, std::string_view currencyCode);

  virtual void Update(float elapseSeconds, float realElapseSeconds);
  virtual bool IsLoaded() = 0;
  /// Null means the list that it already has.
  void LoadAd(AdsIdList ids);
  virtual bool Show(std::string_view userData) = 0;
  /// Drops the ad, the time-out and everything queued.
  virtual void Dispose();
  /// In canvas units.
  virtual int GetHeight() { return 0; }
  /// The height that it has, or that it will have once loaded.
  virtual int ExpectedHeight() { return GetHeight(); }

  void SetAdsIds(const AdsIdList& ids);
  void SetAdsIdRule(UseAdsIdRule rule) { useAdsIdRule = rule; }
  std::optional<std::string> CurAdsId() const { return AdsIdModel ? AdsIdModel->GetCurAdsId() : std::nullopt; }
  /// 0 unless the id is a number.
  uint32_t CurAdsIdUint() const;
  float AdsDelayLoadTime() const;

 protected:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  explicit AdUnitBase(const AdUnitProfile& profile) : profile(profile) {}

  virtual bool RefusesLoad() { return IsLoaded(); }
  virtual void StartLoad(const std::string& id) = 0;
  virtual void OnLoaded();
  virtual void OnFailedToLoad(const std::string& error);

  /// Hears how the ad's loads end and what it pays.
  void ListenToAdEvents(Ad& ad);
  /// Handles one of the ad's events in a later frame, unless the ad is dropped first.
  void Post(const Ad& ad, Action handler);
  void QueueReload();
  /// Disposes, counts a failure and queues the next load.
  void GiveUpLoad();
  void ShowAdsCanvas(bool /*isShow*/, const Action& action) { Invoke(action); }
  void Say(const AdLogLine& line, std::string_view detail = {}) const;
  AdNetwork& Network() const { return AdNetwork::Instance(profile.network); }

  const AdUnitProfile& profile;
  std::unique_ptr<IAdsIdModel> AdsIdModel;
  /// The seconds left for the pending load; -1 without one.
  float loadAdsTimeOut = -1;
  /// When the held ad goes stale, in real time.
  double loadedAdLifeTime = kNever;
  bool IsLoad = false;

 private:
  void AdvanceQueue(float elapseSeconds);
  void OnPaid(const Ad* ad, const AdValue& paid) const;

  std::deque<AdsEvent> eventQueue;
  UseAdsIdRule useAdsIdRule = UseAdsIdRule::None;
  AdsIdList AdsIds;
};

}  // namespace pellor
