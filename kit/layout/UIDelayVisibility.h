#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace Quenvar::SDK {

/// Hides `target` each time this component is enabled and shows it again
/// `delaySec` seconds of the engine clock later; disabling cancels the
/// pending show and leaves the target as it is.
class UIDelayVisibility : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float delaySec = 2;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "target", target);
    engine::Field(v, "delaySec", delaySec);
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::rx::Disposable _dispo;
};

}  // namespace Quenvar::SDK
