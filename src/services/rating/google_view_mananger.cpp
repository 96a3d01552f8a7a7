/*
 * Asks the review service for a review once, keeps the answer, and launches the sheet from it.
 * Each Request waits until that answer is there, be it good or bad.
 */
#include "services/rating/google_view_mananger.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace pellor {

GoogleViewMananger& GoogleViewMananger::Mananger() {
  static Ref<GoogleViewMananger> mManager;
  if (!mManager) mManager = Node::Root()->CreateChild("GoogleViewManager")->AddComponent<GoogleViewMananger>();
  return *mManager;
}

Routine GoogleViewMananger::Request(Answer action) {
  // The flag goes up with the first call, so callers who come before the answer wait for the same
  // one.
  if (!std::exchange(requested, true)) {
    ReviewService::Instance().RequestReviewFlow(this, [this](const Result<ReviewInfo>& result) { request = result; });
  }
  co_await Until([this] { return request.has_value(); });
  Invoke(action, request->Done());
  request->Done() ? Log::Info("RequestFlowOperation Successful")
                  : Log::Warning("RequestFlowOperation Fail.Reason:{0}", request->error);
}

void GoogleViewMananger::LaunchReview(Answer action) {
  // Returns without calling `action`, so a caller that needs an answer checks IsCanLaunch first.
  if (!IsCanLaunch()) return;
  ReviewService::Instance().LaunchReviewFlow(this, request->value, [action](const Outcome& launch) {
    Invoke(action, launch.Done());
    launch.Done() ? Log::Info("launchFlowOperation Successful")
                  : Log::Info("launchFlowOperation Fail.Reason:{0}", launch.error);
  });
}

}  // namespace pellor
