#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "framework/core/kestrum_component.h"

namespace pellor {

class AdsComponent;
class AppsFlyerComponent;
class DataNodeComponent;
class DataTableComponent;
class DownloadComponent;
class EventComponent;
class FirebaseComponent;
class FsmComponent;
class GameUIComponent;
class LocalizationComponent;
class NotificationComponent;
class ObjectPoolComponent;
class ObjectiveComponent;
class PlayerDataComponent;
class ProcedureComponent;
class ProcessComponent;
class ResourceComponent;
class SceneComponent;
class SoundComponent;
class TaskComponent;

/// The root of the game: the way to every service. Each is empty until it is added and once the game is torn down.
/// Include the header of the service you use.
struct GameManager {
  static inline Ref<DataTableComponent> DataTable;
  static inline Ref<DataNodeComponent> DataNode;
  static inline Ref<FsmComponent> Fsm;
  static inline Ref<ProcedureComponent> Procedure;
  static inline Ref<ObjectPoolComponent> ObjectPool;
  static inline Ref<PlayerDataComponent> PlayerData;
  static inline Ref<ResourceComponent> Resource;
  static inline Ref<DownloadComponent> Download;
  static inline Ref<EventComponent> Event;
  static inline Ref<SoundComponent> Sound;
  static inline Ref<SceneComponent> Scene;
  static inline Ref<AdsComponent> Ads;
  static inline Ref<ProcessComponent> Process;
  static inline Ref<LocalizationComponent> Localization;
  static inline Ref<FirebaseComponent> Firebase;
  static inline Ref<AppsFlyerComponent> AppsFlyer;
  static inline Ref<GameUIComponent> UI;
  static inline Ref<TaskComponent> Task;
  static inline Ref<ObjectiveComponent> Objective;
  static inline Ref<NotificationComponent> Notification;

  /// Stops the module loop.
  static inline bool IsPause = false;
  /// The full-screen ad for which the game goes to the background.
  static inline std::optional<std::string> CurState;
  static inline bool IsOnApplicationPase = false;

  /// The node that the components hang under and that runs the module loop. It is made on first use.
  static Node* Root();

  /// Makes a component, publishes it as `property` and wakes it: `GameManager::Add(GameManager::Ads)`.
  template <class T>
  static void Add(Ref<T>& property) {
    Node* holder = CreateHolder(TypeName<T>());
    property = holder->AddComponent<T>();
    holder->SetActive(true);
  }
  /// Makes a component that is only registered.
  template <class T>
  static T* Add() {
    Ref<T> component;
    Add(component);
    return component.Get();
  }

  /// Refuses a second component of one class.
  static bool RegisterComponent(KestrumComponent* component);
  static void UnregisterComponent(KestrumComponent* component);
  /// By class name; null when there is none.
  static KestrumComponent* GetGameComponent(std::string_view typeName);
  template <class T>
  static T* GetGameComponent() {
    return static_cast<T*>(GetGameComponent(TypeName<T>()));
  }

  /// Shuts the modules down and destroys every component.
  static void Shutdown();
  static void OnLowMemory();

 private:
  static Node* CreateHolder(std::string_view name);
};

}  // namespace pellor
