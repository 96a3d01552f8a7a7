#pragma once

#include <set>

#include "engine/ui/button.h"

namespace pellor {

/// Keeps touches from the board for as long as anything asks it to, so that one episode's end cannot lift another's
/// block.
class TouchGate {
 public:
  enum class Reason { Introduction, Prop, Outcome };

  explicit TouchGate(Node* board);

  void Close(Reason reason);
  void Open(Reason reason);
  bool IsOpen() const { return reasons.empty(); }
  bool IsClosedFor(Reason reason) const { return reasons.contains(reason); }
  /// A click comes a moment after its tap, so whatever acts on one asks first. Once a popup has opened, only a guided
  /// button counts: any other click could change the board that the popup is about.
  bool Admits(const Button* clicked = nullptr) const;

  /// The button of the latest guide.
  Ref<Button> guided;

 private:
  Ref<Node> board;
  std::set<Reason> reasons;
};

}  // namespace pellor
