/*
 * Plays the two steps of an in-app review, where the launch accepts only the token that a
 * successful request hands out.
 */
#include "platform/review/desktop_review_service.h"

#include "engine/core/routine.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {
namespace {

constexpr char kToken[] = "test-review";

}  // namespace

void DesktopReviewService::RequestReviewFlow(Owner owner, ResultCallback<ReviewInfo> done) {
  AnswerAsSet(owner, "review.request", Reach::Remote, [done](const Outcome& outcome) {
    Invoke(done, Result<ReviewInfo>{outcome, {outcome.Done() ? kToken : ""}});
  });
}

void DesktopReviewService::LaunchReviewFlow(Owner owner, const ReviewInfo& info, OutcomeCallback done) {
  // Even this refusal is deferred, so the callback does not run inside the caller's own call.
  if (info.token != kToken) return Defer(owner, [done] { Invoke(done, Outcome::Fault("No review was requested.")); });
  AnswerThroughSheet(owner, "review.launch", StandInSheet::Review, Outcome(), std::move(done));
}

}  // namespace pellor
