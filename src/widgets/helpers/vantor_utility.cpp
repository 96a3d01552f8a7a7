/*
 * Free functions that wire controls, load sprites and layouts, and fill containers. Sprite loads
 * all end in `LoadAssetAsync`, under a name joined from atlas and sprite, and the placing
 * `InstantiateAsync` builds on the plain one. `AddChild` and `FillObjectWithFirstChild` share
 * `Fill`, which uses the children already there before making more.
 */
#include "widgets/helpers/vantor_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/layout/layouts.h"
#include "framework/constant.h"
#include "platform/device/device.h"

namespace pellor::VantorUtility {
namespace {

// `makeChild` must add its node to `parent`, as the loop ends only when the child count has grown.
// Surplus children are switched off, not destroyed: with five children and a count of 3, the last
// two go inactive and three are returned. New children alone have their scale and position reset.
std::vector<Node*> Fill(Node* parent, int count, const std::function<Node*()>& makeChild) {
  if (!parent) throw std::invalid_argument("parent is null");
  while (parent->ChildCount() < count) {
    Node* child = makeChild();
    if (!child) throw std::invalid_argument("sample is null");
    child->scale = Vec2(1);
    child->SetLocalPosition({0, 0});
  }
  std::vector<Node*> children = parent->Children();
  for (int index = 0; Node * child : children) child->SetActive(index++ < count);
  // A negative count switches every child off and returns an empty list.
  children.resize(std::max(count, 0));
  return children;
}

}  // namespace

void SetBtnEvent(Owner owner, Button* button, Action callBack) {
  // A `DelayButton` has to be set through its own `OnInit`, so the dynamic type decides, not the
  // pointer's.
  if (auto* delayed = dynamic_cast<DelayButton*>(button)) return delayed->OnInit(std::move(owner), std::move(callBack));
  Ref(button)->onClick.Set(std::move(owner), std::move(callBack));
}

void SetToggleEvent(Owner owner, Toggle* toggle, std::function<void(bool)> callBack) {
  Signal<bool>& changed = Ref(toggle)->onValueChanged;
  // Must come before the `Add`, which moves `owner` away. Other owners' listeners stay.
  changed.RemoveAll(owner);
  changed.Add(std::move(owner), std::move(callBack));
}

void PlayerVibrator(EVibatorType type) { Invoke(Hooks::Instance().vibrate, type); }

void InstantiateAsync(Owner owner, std::string address, Node* parent, std::function<void(Node*)> onBuilt) {
  // `address` is passed without a move because the lambda copies it for the log message. After a
  // failure `onBuilt` still gets its call, with null.
  Layouts::InstantiateAsync(std::move(owner), address, parent, [=](Node* instance) {
    if (!instance) Log::Error("Instantiate {0} Object fail", address);
    Invoke(onBuilt, instance);
  });
}

void InstantiateAsync(Owner owner, std::string address, Vec2 worldPosition, float rotation, Node* parent,
                      std::function<void(Node*)> onBuilt) {
  InstantiateAsync(std::move(owner), std::move(address), parent, [=](Node* instance) {
    // Placed before `onBuilt` runs, so the callback sees the node where it belongs.
    if (instance) {
      instance->SetWorldPosition(worldPosition);
      instance->rotation = rotation;
    }
    Invoke(onBuilt, instance);
  });
}

void LoadAssetAsync(Owner owner, std::string address, std::function<void(Sprite)> onLoaded) {
  Assets::LoadSpriteAsync(std::move(owner), address, [=](Sprite sprite) {
    if (!sprite) Log::Error("load {0} targetImage fail", address);
    // A standard exception from the callback stops here: it is logged and handed to the hook with
    // the address. A failed load still reaches the callback, as an empty sprite.
    try {
      Invoke(onLoaded, sprite);
    } catch (const std::exception& failure) {
      Log::Warning("Using {0} failed: {1}", address, failure.what());
      Invoke(Hooks::Instance().onLoadCallbackError, address);
    }
  });
}

void LoadSpriteAsync(Owner owner, std::string_view key, std::string_view atlas, std::function<void(Sprite)> onLoaded) {
  LoadAssetAsync(std::move(owner), GetAltasSpriteName(key, atlas), std::move(onLoaded));
}

void LoadGeneralSpriteAsync(Owner owner, std::string_view key, std::function<void(Sprite)> onLoaded) {
  LoadSpriteAsync(std::move(owner), key, Constant::ResourceConfig::TotalItemAtlas, std::move(onLoaded));
}

void LoadMenuSpriteAsync(Owner owner, std::string_view key, std::function<void(Sprite)> onLoaded) {
  LoadSpriteAsync(std::move(owner), key, Constant::ResourceConfig::MenuAtlas, std::move(onLoaded));
}

void UnloadInstance(Node* instance) {
  if (instance) instance->Destroy();
}

std::string GetAltasSpriteName(std::string_view spriteName, std::string_view atlasName) {
  // Sprite "Star" in atlas "Menu" becomes "Menu[Star]".
  return fmt::format("{0}[{1}]", atlasName, spriteName);
}

std::string_view GetCoinSpriteKey(int coinNum) {
  // Both limits are inclusive: 50,000 gives the third picture, 49,999 the second and 9,999 the
  // first.
  if (coinNum >= 50'000) return "Coin3_600x399";
  return coinNum >= 10'000 ? "Coin2_486x353" : "Coin1_275x271";
}

std::string GetTaskObjectSpriteName(TaskTarget target) {
  // These two targets have icons that don't follow the pattern of the enum name below.
  if (target == TaskTarget::FallBalls) return "DropTaskIcon";
  if (target == TaskTarget::CollectCandies) return "PinataTaskIcon";
  return fmt::format("{0}TaskIcon", EnumName(target));
}

std::vector<Node*> AddChild(Node* parent, const Node* sample, int count) {
  return Fill(parent, count, [&] { return sample ? sample->Clone(parent) : nullptr; });
}

std::vector<Node*> AddChild(Node* parent, std::string_view sampleName, int count) {
  return Fill(parent, count, [&] { return Layouts::Instantiate(sampleName, parent); });
}

std::vector<Node*> FillObjectWithFirstChild(Node* parent, int count) {
  if (!parent) throw std::invalid_argument("UIGrid is null");
  // Checked even for a count of zero, since the first child is the sample.
  if (parent->ChildCount() == 0) throw std::invalid_argument("child is null");
  return AddChild(parent, parent->Child(0), count);
}

void DestroyAllChild(Node* parent) {
  for (Node* child : parent->Children()) {
    if (child->ActiveSelf()) child->Destroy();
  }
}

// The device reports megabytes and the figure is in gigabytes, so it is divided once by 1024: 3800 reads 3.71, a
// figure by which the ad income events can tell one device from another.
double GetSystemMemory() { return std::nearbyint(Device::Instance().SystemMemory() * 100.0 / 1024) / 100; }

DateTime GetTargetDateEndTime(std::span<const Weekday> days) {
  // With no day to match, the search below would never end.
  if (days.empty()) throw std::invalid_argument("Target Date can't be null");
  DateTime day = DateTime::Now().Date();
  while (std::ranges::count(days, day.DayOfWeek()) == 0) day = day.AddDays(1);
  // Asked on a Wednesday for Saturday, the search stops at Saturday and this gives Sunday at
  // 00:00. Asked on Saturday, it gives the same coming midnight.
  return day.AddDays(1);
}

std::vector<Vec2> GetAveragePosition(Vec2 centerPos, Vec2 deltaPos, int count) {
  // Zero and negative counts also give the one centre point.
  if (count < 2) return {centerPos};
  std::vector<Vec2> positions;
  // Four points 10 apart around 0 lie at -15, -5, 5 and 15. The float divisor keeps the half steps
  // of an even count.
  for (int index = 0; index < count; ++index) positions.push_back(centerPos + deltaPos * (index - (count - 1) / 2.0f));
  return positions;
}

Vec2 GetNewAnchorPosition(const Node& node, Vec2 newPivot) {
  // Goes through canvas space, so the node's own transform is counted in before the point is
  // expressed in the parent's.
  return node.Parent()->CanvasToLocal(node.ToCanvas().Apply(node.LocalRect().At(newPivot)));
}

}  // namespace pellor::VantorUtility
