#include "core/common/AsyncLoadingScene.h"

#include "engine/loop/Runtime.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"

namespace Quenvar::Sdk {

void AsyncLoadingScene::Start() {
  if (autoLoad) StartLoad();
}

void AsyncLoadingScene::StartLoad() {
  // The timer keeps only the index, never the component.
  std::int32_t index = levelLoadIndex;
  engine::AddTo(engine::rx::Observables::Timer(0.05).Subscribe(
                    [index](const engine::rx::Unit&) { engine::Runtime::Current().LoadSceneAsync(index); }),
                *this);
}

}  // namespace Quenvar::Sdk
