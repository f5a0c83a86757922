#pragma once
#include "core/common/IGoSurrogate.h"
#include "engine/scene/Handle.h"

namespace Quenvar::Game {

/// Creates, when constructed, an empty object named "===GoSurrogate===" in
/// the active scene; the scene owns it.
class GoSurrogate final : public IGoSurrogate {
 public:
  GoSurrogate();
  engine::GameObject* Go() const override;

 private:
  engine::Handle<engine::GameObject> _go;
};

}  // namespace Quenvar::Game
