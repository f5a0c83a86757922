#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::Sdk {

/// Loads the scene of `levelLoadIndex` 0.05 s of engine time after its
/// start (when `autoLoad`) or after `StartLoad`, replacing every open scene.
class AsyncLoadingScene : public engine::Component {
 public:
  bool autoLoad = true;
  std::int32_t levelLoadIndex = 0;

  /// Refuses a `levelLoadIndex` that names no scene of the project, or the
  /// scene the component is in (which would load itself forever).
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  /// Starts the loading sequence, whatever `autoLoad` says.
  void StartLoad();
};

}  // namespace Quenvar::Sdk
