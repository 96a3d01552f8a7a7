#pragma once

#include "platform/review/review_service.h"

namespace pellor {

/// A review sheet that sends nothing anywhere.
class DesktopReviewService final : public ReviewService {
 public:
  void RequestReviewFlow(Owner owner, ResultCallback<ReviewInfo> done) override;
  void LaunchReviewFlow(Owner owner, const ReviewInfo& info, OutcomeCallback done) override;
};

}  // namespace pellor
