#pragma once
#include <vector>

#include "core/common/IDetachObjectPool.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK {

/// `IDetachObjectPool` over a list of handles (room for 100 reserved).
class DetachObjectPool final : public IDetachObjectPool {
 public:
  DetachObjectPool();
  void Detach(engine::GameObject& object) override;
  void Reset() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> _pool;
};

}  // namespace Quenvar::SDK
