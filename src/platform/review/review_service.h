#pragma once

#include <string>

#include "engine/core/object.h"
#include "platform/outcome.h"

namespace pellor {

/// The store's leave to show its review sheet.
struct ReviewInfo {
  std::string token;
};

/// The store's in-app review. It never says whether the player wrote one.
class ReviewService {
 public:
  static ReviewService& Instance();

  virtual ~ReviewService() = default;

  virtual void RequestReviewFlow(Owner owner, ResultCallback<ReviewInfo> done) = 0;
  virtual void LaunchReviewFlow(Owner owner, const ReviewInfo& info, OutcomeCallback done) = 0;
};

}  // namespace pellor
