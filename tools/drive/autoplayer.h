#pragma once

#include <set>
#include <string>

#include "drive/driver.h"
#include "engine/core/random.h"

namespace pellor {

/// Lives a player's life by taps alone. Whenever it finds no way on, it throws and names the forms on screen.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver) : driver(driver) {}

  /// Answers every popup, guide and reward, and leaves any level, until the home screen is idle.
  void ReturnHome();
  /// From home and back, trying again until the level is won. With `stumble` it first fills the rack and continues.
  void WinLevel(bool stumble = false);
  /// Spends the stars, and visits whatever has something to give.
  void DoChores();

  std::set<std::string> visited;

 private:
  /// Buys an item for the room, if the stars allow, or opens the next chapter.
  void Decorate();
  bool IsIdleAtHome() const;
  /// Does the obvious thing with what is on top.
  void Answer();
  bool TryTap(std::string_view id);
  void Stumble();
  [[noreturn]] void GiveUp(std::string_view aim) const;

  Driver& driver;
  Random random{1};
};

}  // namespace pellor
