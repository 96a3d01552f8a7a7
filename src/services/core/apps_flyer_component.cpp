/*
 * Passes the key and app id from the settings to the attribution service, starts it, and later
 * sends it one named event for each kind of ad result.
 */
#include "services/core/apps_flyer_component.h"

#include "engine/core/log.h"
#include "platform/cloud/attribution.h"
#include "platform/settings.h"

namespace pellor {

void AppsFlyerComponent::Init() {
  Log::Info("Init AppsFlyer...");
  const std::string devKey = Settings::Instance().GetString("attribution.dev_key", "placeholder-key-000000");
  const std::string appID = Settings::Instance().GetString("attribution.app_id", "0000000000");
  // The key and id go in before the start, so the service has them once it begins to run.
  Attribution::Instance().Init(devKey, appID);
  Attribution::Instance().Start();
}

void AppsFlyerComponent::SendShowSuccessInterstitialEvent() {
  Attribution::Instance().SendEvent("af_show_success_interstitial");
}

void AppsFlyerComponent::SendShowFailInterstitialEvent() {
  Attribution::Instance().SendEvent("af_show_fail_interstitial");
}

void AppsFlyerComponent::SendShowRewardedAdsEvent() { Attribution::Instance().SendEvent("af_show_rewarded_ads"); }

}  // namespace pellor
