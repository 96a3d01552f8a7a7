#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace pellor {

/// Identifies one listener of one signal. 0 is no listener.
using ListenerId = int;

/// A list of listeners, each tied to an owner.
template <class... Arguments>
class Signal {
 public:
  ListenerId Add(Owner owner, std::function<void(Arguments...)> listener) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner.Alive(); });
    entries.push_back({++lastId, std::move(owner), std::move(listener)});
    return lastId;
  }
  /// Makes this the only listener.
  ListenerId Set(Owner owner, std::function<void(Arguments...)> listener) {
    Clear();
    return Add(std::move(owner), std::move(listener));
  }
  void Remove(ListenerId id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAll(const Owner& owner) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries.clear(); }
  bool Empty() const { return entries.empty(); }

  /// Calls those who were listening when it began, whatever they add or remove meanwhile, unless their owner has died.
  void Emit(Arguments... arguments) const {
    for (const Entry& entry : std::vector<Entry>(entries)) {
      if (entry.owner.Alive() && entry.listener) entry.listener(arguments...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Owner owner;
    std::function<void(Arguments...)> listener;
  };

  std::vector<Entry> entries;
  ListenerId lastId = 0;
};

}  // namespace pellor
