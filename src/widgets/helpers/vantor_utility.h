#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/singleton.h"
#include "engine/ui/toggle.h"
#include "framework/core/vibrator_type.h"
#include "framework/tasks/task_manager_base.h"
#include "platform/time/date_time.h"
#include "widgets/buttons/delay_button.h"

/// The small chores of every screen: wiring controls, loading, vibrating, filling a container.
namespace pellor::VantorUtility {

/// What the helpers need of the player's settings and the services. The app fills it in.
struct Hooks {
  static Hooks& Instance() { return Singleton<Hooks>(); }

  std::function<void(EVibatorType)> vibrate;
  /// The callback of a sprite load threw.
  std::function<void(const std::string& address)> onLoadCallbackError;
};

/// Makes `callBack` the only thing that a click does. A `DelayButton` adds its sound and vibration.
void SetBtnEvent(Owner owner, Button* button, Action callBack);
/// Replaces the owner's earlier listener.
void SetToggleEvent(Owner owner, Toggle* toggle, std::function<void(bool)> callBack);

/// Unless the player has switched vibration off or the device is a weak one.
void PlayerVibrator(EVibatorType type);

/// These call back in a later frame, with nothing after a failure. Cancel the owner to drop one.
void InstantiateAsync(Owner owner, std::string address, Node* parent, std::function<void(Node*)> onBuilt);
void InstantiateAsync(Owner owner, std::string address, Vec2 worldPosition, float rotation, Node* parent,
                      std::function<void(Node*)> onBuilt);
void LoadAssetAsync(Owner owner, std::string address, std::function<void(Sprite)> onLoaded);
void LoadSpriteAsync(Owner owner, std::string_view key, std::string_view atlas, std::function<void(Sprite)> onLoaded);
/// From the atlas of items and rewards.
void LoadGeneralSpriteAsync(Owner owner, std::string_view key, std::function<void(Sprite)> onLoaded);
void LoadMenuSpriteAsync(Owner owner, std::string_view key, std::function<void(Sprite)> onLoaded);
void UnloadInstance(Node* instance);

std::string GetAltasSpriteName(std::string_view spriteName, std::string_view atlasName);
std::string_view GetCoinSpriteKey(int coinNum);
std::string GetTaskObjectSpriteName(TaskTarget target);

/// Leaves `parent` with `count` active children, cloning `sample` when it has too few, and returns them.
std::vector<Node*> AddChild(Node* parent, const Node* sample, int count);
/// The same, with new children built from a layout.
std::vector<Node*> AddChild(Node* parent, std::string_view sampleName, int count);
/// The same, with the first child as the sample.
std::vector<Node*> FillObjectWithFirstChild(Node* parent, int count);
/// Also hands each child's index and `T` to `binder`.
template <class T>
void FillObjectWithFirstChild(Node* parent, int count, const std::function<void(int, T&)>& binder) {
  for (int index = 0; const Node* child : FillObjectWithFirstChild(parent, count)) {
    binder(index++, *Ref(child->GetComponent<T>()));
  }
}
/// Spares the inactive ones.
void DestroyAllChild(Node* parent);

/// In gigabytes, to two decimals.
double GetSystemMemory();
/// The midnight that ends the nearest of these days, today included.
DateTime GetTargetDateEndTime(std::span<const Weekday> days);
/// `count` points, `deltaPos` apart and centred on `centerPos`.
std::vector<Vec2> GetAveragePosition(Vec2 centerPos, Vec2 deltaPos, int count);
/// Where the node's pivot would lie in its parent, were it `newPivot`.
Vec2 GetNewAnchorPosition(const Node& node, Vec2 newPivot);

}  // namespace pellor::VantorUtility
