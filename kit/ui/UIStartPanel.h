#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::SDK {

/// Publishes its panel name once, when the scene is injected.
class UIStartPanel : public engine::Component {
 public:
  IDS::UIPanelName starPanelName = IDS::UIPanelName::None;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "starPanelName", starPanelName); }
  void Construct(ISignal& signal) { signal.GetDispatcher<IDS::UIPanelName>().Value(starPanelName); }
};

}  // namespace Quenvar::SDK
