#pragma once
#include <string>

#include "core/signal/ISignal.h"
#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Quenvar::SDK {

/// A text whose content and visibility follow one message type of the bus.
template <class T>
class AbstractSignalTextRenderer : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::GameObject> visibilityTarget;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "text", text);
    engine::Field(v, "visibilityTarget", visibilityTarget);
  }
  void Construct(ISignal& signal) {
    if (!text) throw engine::NullReferenceException(gameObject().name() + ": a text renderer needs its text");
    engine::AddTo(signal.GetObservable<T>().Subscribe([this](const T& v) { Render(v); }), *this);
  }

 protected:
  virtual bool IsVisible(const T& input) = 0;
  virtual std::string BuildText(const T& input) = 0;

 private:
  void Render(const T& v) {
    if (auto* t = text.get()) t->text = BuildText(v);
    if (auto* target = visibilityTarget.get()) target->SetActive(IsVisible(v));
  }
};

}  // namespace Quenvar::SDK
