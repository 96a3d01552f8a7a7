#pragma once

/// The popups and animations that greet the player on the map, as steps of the process queue. A step with nothing to
/// show, or whose popup cannot be shown, ends at once.
namespace pellor::MapSteps {

void RegisterFirstArrival();
void RegisterReturnFromLevel();

/// Steps of retired features, which neither list holds.
void ShowLeaderBoardAnim();
void ShowLeaderBoardEnd();
void RefreshTaskBar();

}  // namespace pellor::MapSteps
