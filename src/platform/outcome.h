#pragma once

#include <functional>
#include <string>

/// How a request to an outside service ended. Every request takes an owner and is answered at most once, in a later
/// frame, on the main thread.
namespace pellor {

struct Outcome {
  enum class Status { Done, Canceled, Faulted };

  static Outcome Cancel() { return {Status::Canceled, "The request was canceled."}; }
  static Outcome Fault(std::string error) { return {Status::Faulted, std::move(error)}; }

  bool Done() const { return status == Status::Done; }
  bool Canceled() const { return status == Status::Canceled; }
  bool Faulted() const { return status == Status::Faulted; }

  Status status = Status::Done;
  std::string error;
};

/// The value means something only when done.
template <class Value>
struct Result : Outcome {
  Value value{};
};

using OutcomeCallback = std::function<void(const Outcome&)>;
template <class Value>
using ResultCallback = std::function<void(const Result<Value>&)>;

}  // namespace pellor
