/*
 * Gives the store backends their shared time limits, answer checks and retry pauses.
 */
#include "platform/documents/document_backend.h"

#include <condition_variable>
#include <mutex>

namespace pellor {
namespace {

// Copying JSON recurses, so endless nesting from outside would overflow the stack.
constexpr int kMaxDepth = 32;
constexpr std::chrono::milliseconds kFirstPause(100);
constexpr int kMaxDoublings = 5;

}  // namespace

void DocumentBackend::SetLimits(Deadline until, std::stop_token stopToken) {
  deadline = until;
  stop = std::move(stopToken);
  // Throws at once if the deadline has passed or a stop was requested.
  TimeLeft();
}

Json DocumentBackend::ParseObject(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("The store's answer is nested too deeply.");
    return true;
  };
  // Bad JSON gives a discarded value instead of an exception, and so fails the object test below.
  Json parsed = Json::parse(text, limitDepth, false);
  if (!parsed.is_object()) throw std::runtime_error("The store's answer is not a JSON object.");
  return parsed;
}

// The reference points into `stored`, which must outlive it.
const Json& DocumentBackend::FieldsOf(const Json& stored) {
  const auto fields = stored.find("fields");
  if (fields == stored.end() || !fields->is_object()) throw std::runtime_error("The store's answer is no document.");
  return *fields;
}

std::string DocumentBackend::ToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::chrono::milliseconds DocumentBackend::TimeLeft() const {
  // Rounded up, so a remaining fraction of a millisecond counts as 1 and not as none.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0 || Stopping()) throw std::runtime_error("The store did not answer in time.");
  return left;
}

void DocumentBackend::BackOff(int attempt) {
  // The bound doubles from 100 ms: attempt 3 picks 1 to 800 ms, and from attempt 5 on it stays at
  // 3200 ms.
  const auto longest = kFirstPause * (1 << std::min(attempt, kMaxDoublings));
  const std::chrono::milliseconds pause(1 + jitter() % longest.count());
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // Nobody notifies: only the time or a stop request ends the wait.
  std::condition_variable_any().wait_for(lock, stop, std::min(pause, TimeLeft()), [] { return false; });
}

}  // namespace pellor
