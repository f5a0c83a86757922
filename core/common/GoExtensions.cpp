#include "core/common/GoExtensions.h"

namespace Quenvar::SDK {

void GoExtensions::ClearAndDestroy(std::vector<engine::Handle<engine::GameObject>>& goList) {
  for (const auto& go : goList)
    if (engine::GameObject* alive = go.get()) engine::Destroy(*alive);
  goList.clear();
}

}  // namespace Quenvar::SDK
