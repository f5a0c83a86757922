#include "core/common/AsyncLoadingScene.h"

#include "engine/loop/Project.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"

namespace Quenvar::Sdk {

void AsyncLoadingScene::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "autoLoad", autoLoad);
  engine::Field(v, "levelLoadIndex", levelLoadIndex);
  if (!v.IsLoading() || !engine::Runtime::HasCurrent()) return;
  auto count = static_cast<std::int32_t>(engine::Runtime::Current().project().scenes.size());
  engine::Require(v, "levelLoadIndex", levelLoadIndex >= 0 && levelLoadIndex < count,
                  "no scene with build index " + std::to_string(levelLoadIndex) + " in the project (it has " +
                      std::to_string(count) + ")");
  engine::Require(v, "levelLoadIndex", levelLoadIndex != gameObject().scene().buildIndex(),
                  "the scene would load itself forever");
}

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
