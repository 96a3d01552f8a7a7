#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// Lifetimes. Anything that can be referred to weakly, or can own deferred work, is an `Object`; everyone but its one
/// owner holds a `Ref` to it, and deferred work holds an `Owner`.
namespace pellor {

class Object;
template <class T>
class Ref;

/// Says whether an object is still there. Work that carries an owner is dropped once the answer is no.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object);
  Owner(const Object& object) : Owner(&object) {}
  template <class T>
  Owner(const Ref<T>& ref) : Owner(ref.owner) {}
  Owner(const Owner& other) : life(other.life) { Retain(); }
  Owner(Owner&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
  Owner& operator=(Owner other) noexcept {
    std::swap(life, other.life);
    return *this;
  }
  ~Owner() {
    if (life) Release();
  }

  bool Alive() const { return life && life->alive; }
  bool operator==(const Owner&) const = default;

 private:
  friend class Object;
  struct Life {
    int references = 0;
    bool alive = true;
  };

  void Retain() {
    if (life) ++life->references;
  }
  void Release();

  Life* life = nullptr;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  bool Alive() const { return self.Alive(); }

 protected:
  Object() { BeginLife(); }

  void BeginLife();
  /// Empties every `Ref` to this object and drops its deferred work, ahead of its memory being freed.
  void EndLife() { self.life->alive = false; }

 private:
  friend class Owner;
  Owner self;
};

inline Owner::Owner(const Object* object) : life(object ? object->self.life : nullptr) { Retain(); }

/// An owner narrower than the object that holds it: one opening of a form, one attempt at a level.
class Scope final : public Object {
 public:
  Scope() = default;

  /// Drops all the work given to this scope so far. It can own new work at once.
  void Cancel() {
    EndLife();
    BeginLife();
  }
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: empty once its target is gone. Using an empty one throws, and the frame loop logs that. It turns into
/// a raw pointer only through `Get()`, so that every pointer that escapes a handle shows where it is taken.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), owner(target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return owner.Alive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!owner.Alive()) ThrowEmptyRef();
    return target;
  }

 private:
  friend class Owner;
  T* target = nullptr;
  Owner owner;
};

/// Wraps a callback so that it does nothing once `owner` is gone, for handing to code that takes no owner itself.
template <class Function>
auto Guarded(Owner owner, Function function) {
  return [owner = std::move(owner), function = std::move(function)](auto&&... arguments) mutable {
    if (owner.Alive()) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace pellor
