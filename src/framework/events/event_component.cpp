/*
 * Keeps type-erased handlers in lists keyed by the event struct's type and hands them a pointer to
 * the event. A queued event waits as a closure until OnUpdate, then goes through Deliver as an
 * immediate one does.
 */
#include "framework/events/event_component.h"

#include "engine/core/log.h"

namespace pellor {

void EventComponent::Subscribe(Owner owner, CommonEventType type, std::function<void(const CommonEventArgs&)> handler) {
  Add(typeid(CommonEventArgs), {std::move(owner), type, [type, handler = std::move(handler)](const void* args) {
                                  const auto& notice = *static_cast<const CommonEventArgs*>(args);
                                  if (notice.Type == type) handler(notice);
                                }});
}

void EventComponent::Subscribe(Owner owner, CommonEventType type, Action handler) {
  Subscribe(std::move(owner), type, [handler = std::move(handler)](const CommonEventArgs&) { handler(); });
}

void EventComponent::OnUpdate(float, float) {
  // Swapped out first, so an event that a handler fires goes into a fresh queue and waits for the
  // next update.
  for (const Action& deliver : std::exchange(queue, {})) deliver();
}

void EventComponent::Add(std::type_index kind, Subscription subscription) {
  auto& list = subscriptions[kind];
  // The type is part of the match: an owner may listen for MapToGame and GameToMap at once, while
  // a repeat of either replaces its older handler.
  std::erase_if(list, [&](const auto& other) {
    return !other->owner.Alive() || (other->owner == subscription.owner && other->only == subscription.only);
  });
  list.push_back(std::make_shared<Subscription>(std::move(subscription)));
}

void EventComponent::Remove(std::type_index kind, const Owner& owner) {
  std::erase_if(subscriptions[kind], [&](const auto& subscription) { return subscription->owner == owner; });
}

void EventComponent::Deliver(std::type_index kind, const void* args) {
  // Held weakly, so that a handler which an earlier one unsubscribes is passed over.
  const auto& list = subscriptions[kind];
  const std::vector<std::weak_ptr<Subscription>> audience(list.begin(), list.end());
  for (const auto& member : audience) {
    // The lock keeps a handler alive while it unsubscribes itself.
    const std::shared_ptr<Subscription> subscription = member.lock();
    if (subscription && subscription->owner.Alive()) {
      Log::Catching("An event handler", [&] { subscription->handler(args); });
    }
  }
}

}  // namespace pellor
