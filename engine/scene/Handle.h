#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Exceptions.h"
#include "engine/scene/Object.h"

namespace engine {

/// A reference to a scene object or component that may outlive it. `get()`
/// is null once the target is destroyed; `->` throws NullReferenceException.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  Handle(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : life_(other.Life()), ptr_(other.Raw()) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->LifeToken() : nullptr;
  }

  /// The target, or null when empty or destroyed.
  T* get() const { return life_ && *life_ ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  bool IsEmpty() const { return ptr_ == nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

  const std::shared_ptr<bool>& Life() const { return life_; }
  T* Raw() const { return ptr_; }

 private:
  T& Deref() const {
    T* p = get();
    if (!p) throw NullReferenceException(std::string("reference to a destroyed or missing ") + typeid(T).name());
    return *p;
  }
  std::shared_ptr<bool> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
