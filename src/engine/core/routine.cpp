/*
 * Runs coroutines on the frame loop. Launch resumes a routine at once up to its first wait;
 * UpdateRoutines then polls that wait and resumes the routine when it is over. Nested routines
 * share the Progress of the outermost, which names the owner, the innermost coroutine and the
 * current wait. A routine is dropped once it has no wait or its owner is gone.
 */
#include "engine/core/routine.h"

#include <list>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"

namespace pellor {
namespace {

// Sums of float frame times fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-5;

// Both parameters are taken by value because they must live in the coroutine frame across the
// suspension.
template <class Pause>
Routine CallAfter(Pause pause, Action action) {
  co_await pause;
  Invoke(action);
}

}  // namespace

class RoutineRunner {
 public:
  void Start(Owner owner, Routine routine) {
    if (!owner.Alive()) return;
    const Routine::Handle handle = routine.handle;
    Running& entry = running.emplace_back(Running{std::move(routine), {std::move(owner), handle}});
    // Promises point into the entry, so `running` is a list, whose elements stay put as others are
    // added or removed.
    handle.promise().progress = &entry.progress;
    Log::Catching("A routine", [&] { Resume(entry); });
  }

  void Update() {
    for (Running& entry : running) {
      // An ended entry may have a null wait, which must not be followed below. It can also be one
      // that finished inside Start.
      if (Ended(entry)) continue;
      Log::Catching("A routine", [&] {
        // Cleared first, so that a condition that throws ends its routine.
        Wait* wait = std::exchange(entry.progress.wait, nullptr);
        if (!wait->Over()) {
          entry.progress.wait = wait;
        } else {
          Resume(entry);
        }
      });
    }
    // Erased only after the loop, so no entry vanishes while a routine is running or the list is
    // being walked. Routines launched meanwhile join the end of the list.
    running.remove_if(Ended);
  }

 private:
  struct Running {
    Routine routine;
    Routine::Progress progress;
  };

  static bool Ended(const Running& entry) { return !entry.progress.wait || !entry.progress.owner.Alive(); }

  static void Resume(Running& entry) {
    entry.progress.innermost.resume();
    // Rethrows what escaped the outermost routine, so that Catching logs it.
    if (entry.routine.handle.done()) entry.routine.await_resume();
  }

  std::list<Running> running;
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle self) noexcept {
  const promise_type& promise = self.promise();
  // A finished nested routine continues its caller directly. If the owner died meanwhile, control
  // returns to the runner, which finds no wait and drops the entry.
  return promise.caller && promise.progress->owner.Alive() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  handle.promise().caller = caller;
  handle.promise().progress = caller.promise().progress;
  return caller.promise().progress->owner.Alive() ? std::coroutine_handle<>(handle) : std::noop_coroutine();
}

void Routine::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) {
  // Recorded so that the runner resumes the nested routine that is waiting, not the outermost one.
  routine.promise().progress->innermost = routine;
  routine.promise().progress->wait = this;
}

NextFrame::NextFrame() : startFrame(Time::FrameCount()) {}
bool NextFrame::Over() { return Time::FrameCount() > startFrame; }

// The end is fixed at construction, not when awaited: 0.5 seconds made at 2.0 ends at 2.49999.
Seconds::Seconds(float seconds) : end(Time::Now() + seconds - kTimeSlack) {}
// The frame check makes even a wait of zero seconds last until the next frame.
bool Seconds::Over() { return NextFrame::Over() && Time::Now() >= end; }

RealSeconds::RealSeconds(float seconds) : end(Time::RealNow() + seconds - kTimeSlack) {}
bool RealSeconds::Over() { return NextFrame::Over() && Time::RealNow() >= end; }

void Launch(Owner owner, Routine routine) { Singleton<RoutineRunner>().Start(std::move(owner), std::move(routine)); }

void Defer(Owner owner, Action action) { Launch(std::move(owner), CallAfter(NextFrame(), std::move(action))); }

void Delay(Owner owner, float seconds, Action action) {
  Launch(std::move(owner), CallAfter(Seconds(seconds), std::move(action)));
}

void RealDelay(Owner owner, float seconds, Action action) {
  Launch(std::move(owner), CallAfter(RealSeconds(seconds), std::move(action)));
}

void UpdateRoutines() { Singleton<RoutineRunner>().Update(); }

}  // namespace pellor
