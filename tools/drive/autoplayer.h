#pragma once

#include <map>
#include <set>
#include <string>

#include "drive/driver.h"
#include "engine/core/random.h"

namespace pellor {

/// Lives a player's life by taps alone. Whenever it finds no way on, it throws and names the forms on screen.
class Autoplayer {
 public:
  /// What may go wrong in a level before it is won.
  enum class Mishap {
    None,
    /// The rack fills, and an ad buys the way on.
    ContinueByAd,
    /// The rack fills, and coins buy the way on.
    ContinueByCoins,
    /// The rack fills, and the player gives the level up.
    GiveUp,
  };

  explicit Autoplayer(Driver& driver) : driver(driver) {}

  /// Answers every popup, guide and reward, and leaves any level, until the home screen is idle.
  void ReturnHome();
  /// From home and back, trying again until the level is won. With `takeOffer` it takes the prop that an ad offers.
  void WinLevel(Mishap mishap = Mishap::None, bool takeOffer = false);
  /// Spends the stars, and visits whatever has something to give; at the day's end also what is done once a day.
  void DoChores(bool lastOfTheDay = false);
  /// Takes the driver's analytics events and counts them in `tally`.
  void CountEvents();

  std::set<std::string> visited;
  /// What this life has done: analytics events by name, and the player's own deeds.
  std::map<std::string, int> tally;
  /// Whether rewards that an ad would double get doubled.
  bool greedy = false;

 private:
  /// Buys an item for the room, if the stars allow, or opens the next chapter.
  void Decorate();
  void ClaimObjectives();
  void SpinWheel(bool spendCoins);
  void WatchAdForCoins();
  bool IsIdleAtHome() const;
  /// Does the obvious thing with what is on top.
  void Answer();
  bool TryTap(std::string_view id);
  /// Taps the first thing that takes a tap inside the form.
  bool TapWithin(std::string_view form);
  /// Sits through the ad that has just been asked for, and closes it.
  void WatchAd();
  /// Fills the rack, and then suffers the mishap.
  void Stumble(Mishap mishap);
  /// From the out-of-moves popup, through the warnings, to the quit popup's choice.
  void GiveUpLevel();
  /// Between two taps on the board: takes the offer if it shows. True when a prop has changed the board.
  bool TakePropOffer();
  [[noreturn]] void GiveUp(std::string_view aim) const;

  Driver& driver;
  Random random{1};
  int giveUps = 0;
  int adsForCoins = 0;
};

}  // namespace pellor
