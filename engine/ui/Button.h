#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

/// The toolkit's button: a click is a release over the object the press
/// went to, while `interactable`.
class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;

  void Visit(FieldVisitor& v) override { Field(v, "interactable", interactable); }
  void OnPointerClick(const PointerEventData&) override {
    if (interactable && isActiveAndEnabled()) clicked_.OnNext(rx::Unit{});
  }
  /// Every click, in the frame of the release.
  rx::Observable<rx::Unit> onClick() const { return clicked_.AsObservable(); }
  /// Clicks as if the pointer did (tools and tests).
  void Click() { OnPointerClick({}); }

 private:
  rx::Subject<rx::Unit> clicked_;
};

}  // namespace engine::ui
