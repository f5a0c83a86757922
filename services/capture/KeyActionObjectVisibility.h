#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Sdk {

/// Shows `target`'s object when `activeCode` goes down, else hides it when
/// `disableCode` goes down; before the first frame it sets it to
/// `isActiveOnStart`. A missing target is left alone.
class KeyActionObjectVisibility : public engine::Component {
 public:
  engine::Handle<engine::Transform> target;
  bool isActiveOnStart = false;
  engine::Key activeCode = engine::Key::None;
  engine::Key disableCode = engine::Key::None;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "target", target);
    engine::Field(v, "isActiveOnStart", isActiveOnStart);
    engine::Field(v, "activeCode", activeCode);
    engine::Field(v, "disableCode", disableCode);
  }
  void Start() override;
  void Update() override;
};

}  // namespace Quenvar::Sdk
