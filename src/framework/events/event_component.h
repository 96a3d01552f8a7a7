#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/events/common_event_args.h"
#include "framework/game_manager.h"

namespace pellor {

/// The event bus. An event is any copyable struct, and its type is its id. An owner has one handler for each kind of
/// event: subscribing again replaces it.
class EventComponent final : public KestrumModule {
 public:
  template <class Args>
  void Subscribe(Owner owner, std::function<void(const Args&)> handler) {
    Add(typeid(Args), {std::move(owner), std::nullopt,
                       [handler = std::move(handler)](const void* args) { handler(*static_cast<const Args*>(args)); }});
  }
  /// To one type of common event.
  void Subscribe(Owner owner, CommonEventType type, std::function<void(const CommonEventArgs&)> handler);
  void Subscribe(Owner owner, CommonEventType type, Action handler);

  /// For `CommonEventArgs` this also ends the owner's subscriptions to single types.
  template <class Args>
  void Unsubscribe(const Owner& owner) {
    Remove(typeid(Args), owner);
  }

  /// Delivers in the bus's next update, to those subscribed then.
  template <class Args>
  void Fire(Args args) {
    queue.push_back([this, args = std::move(args)] { FireNow(args); });
  }
  template <class... Values>
  void Fire(CommonEventType type, Values... values) {
    Fire(CommonEventArgs::Create(type, std::move(values)...));
  }
  template <class Args>
  void FireNow(const Args& args) {
    Deliver(typeid(Args), &args);
  }

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  struct Subscription {
    Owner owner;
    std::optional<CommonEventType> only;
    std::function<void(const void*)> handler;
  };

  void Add(std::type_index kind, Subscription subscription);
  void Remove(std::type_index kind, const Owner& owner);
  void Deliver(std::type_index kind, const void* args);

  std::unordered_map<std::type_index, std::vector<std::shared_ptr<Subscription>>> subscriptions;
  std::vector<Action> queue;
};

}  // namespace pellor
