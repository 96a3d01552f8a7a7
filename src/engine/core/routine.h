#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/action.h"
#include "engine/core/object.h"

/// Work that spans frames. A routine is a coroutine that awaits time, conditions, tweens and other routines:
///
///     Routine Chest::Open() {
///       co_await Tween(lid).RotateTo(-70, 0.3f);
///       co_await Seconds(0.2f);
///       sparkle->Play();
///     }
///     Launch(this, Open());
///
/// Write routines as named functions and take their parameters by value: a lambda's captures and a caller's temporaries
/// are gone by the first resumption.
///
/// A raw pointer may be held across a `co_await` only to the routine's owner or to a node that the owner holds for its
/// whole life, since the routine dies with the owner. Any other node (one passed in, spawned, found or lent to someone
/// else) is held as a `Ref`, which is empty once the node is gone, and is checked after each wait.
namespace pellor {

class Wait;

class [[nodiscard]] Routine {
 public:
  /// Where a running chain of routines stands.
  struct Progress {
    Owner owner;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
  };

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Progress* progress = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Something a routine can await. It is polled once a frame.
class Wait {
 public:
  virtual bool Over() = 0;

  bool await_ready() { return Over(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class NextFrame : public Wait {
 public:
  NextFrame();
  bool Over() override;

 private:
  int64_t startFrame;
};

/// Game time; at least until the next frame.
class Seconds final : public NextFrame {
 public:
  explicit Seconds(float seconds);
  bool Over() override;

 private:
  double end;
};

/// Unscaled time; at least until the next frame.
class RealSeconds final : public NextFrame {
 public:
  explicit RealSeconds(float seconds);
  bool Over() override;

 private:
  double end;
};

/// Goes straight on when the condition already holds.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool Over() override { return condition(); }

 private:
  Condition condition;
};

/// Runs the routine up to its first wait now, and on from there in later frames for as long as its owner lives.
void Launch(Owner owner, Routine routine);

/// Calls `action` in the next frame.
void Defer(Owner owner, Action action);
void Delay(Owner owner, float seconds, Action action);
void RealDelay(Owner owner, float seconds, Action action);

/// Resumes the routines whose wait is over, oldest first. The engine calls this.
void UpdateRoutines();

}  // namespace pellor
