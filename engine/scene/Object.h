#pragma once
#include <cstdint>
#include <memory>

namespace engine {

/// Base of everything that lives in a scene and can be destroyed. Holds the
/// liveness token that handles test.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False from the moment the object is destroyed (before it is freed).
  bool IsAlive() const { return *life_; }
  /// Process-unique number, for logs and stable ordering.
  std::int64_t InstanceId() const { return id_; }

  /// The token shared with handles; internal to the engine.
  const std::shared_ptr<bool>& LifeToken() const { return life_; }

  /// Internal: the engine calls it when the object is destroyed.
  void MarkDead() { *life_ = false; }

 private:
  std::shared_ptr<bool> life_;
  std::int64_t id_;
};

}  // namespace engine
