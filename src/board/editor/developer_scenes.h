#pragma once

/// The two scenes behind `pellor --editor`. All they share is the saved current level.
namespace pellor::DeveloperScenes {

/// Replaces whatever is showing.
void OpenEditor();
/// Plays the current level on the test board. Closing that goes back to the editor.
void OpenTestBoard();

}  // namespace pellor::DeveloperScenes
