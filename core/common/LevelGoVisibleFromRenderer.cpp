#include "core/common/LevelGoVisibleFromRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void LevelGoVisibleFromRenderer::Construct(ISignal& signal) {
  engine::AddTo(signal.GetObservable<Level>().Subscribe([this](const Level& l) { RxLevel(l); }), *this);
}

void LevelGoVisibleFromRenderer::RxLevel(const Level& level) {
  if (level.Number == 0) {
    gameObject().SetActive(defaultVisibility);
    return;
  }
  bool from = visibleFrom == -1 || level.Number >= visibleFrom;
  bool until = to == -1 || level.Number <= to;
  gameObject().SetActive(from && until);
}

}  // namespace Quenvar::SDK
