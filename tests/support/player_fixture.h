#pragma once

#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "support/framework_fixture.h"

namespace pellor {

/// A test with the framework, the player's data and the cloud services, which it has yet to start.
class PlayerTest : public FrameworkTest {
 protected:
  PlayerTest() { AddComponents(); }

  void Restart() {
    Relaunch();
    AddFrameworkComponents();
    AddComponents();
  }
  void StartCloudServices() {
    GameManager::Firebase->InitFirebaseApp();
    RunFrames(3);
  }
  static PlayerDataComponent& Player() { return *GameManager::PlayerData; }

 private:
  static void AddComponents() {
    GameManager::Add(GameManager::PlayerData);
    GameManager::Add(GameManager::Firebase);
  }
};

}  // namespace pellor
