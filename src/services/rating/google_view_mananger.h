#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "platform/review/review_service.h"

namespace pellor {

/// The two steps of the store's in-app review. The store is asked once a run, and its answer stands.
class GoogleViewMananger final : public Component {
 public:
  using Answer = std::function<void(bool)>;

  static GoogleViewMananger& Mananger();

  /// The answers come even when the asker has gone.
  void RequestReview(Answer action) { StartRoutine(Request(std::move(action))); }
  /// Never answers unless `IsCanLaunch`.
  void LaunchReview(Answer action);
  bool IsCanLaunch() const { return request && request->Done(); }

 private:
  Routine Request(Answer action);

  bool requested = false;
  std::optional<Result<ReviewInfo>> request;
};

}  // namespace pellor
