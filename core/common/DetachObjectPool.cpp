#include "core/common/DetachObjectPool.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

DetachObjectPool::DetachObjectPool() { _pool.reserve(100); }

void DetachObjectPool::Detach(engine::GameObject& object) {
  engine::Transform& t = object.transform();
  // Re-parenting keeps the world position and rotation; the scale is ours to keep.
  engine::Vector3 scale = t.lossyScale();
  t.SetParent(nullptr, true);
  t.setLocalScale(scale);
  _pool.emplace_back(object);
}

void DetachObjectPool::Reset() {
  // Swapped out first: a destroy callback may detach again into a new list.
  std::vector<engine::Handle<engine::GameObject>> pool;
  pool.swap(_pool);
  _pool.reserve(100);
  for (auto& handle : pool)
    if (engine::GameObject* go = handle.get()) engine::Destroy(*go);
}

}  // namespace Quenvar::SDK
