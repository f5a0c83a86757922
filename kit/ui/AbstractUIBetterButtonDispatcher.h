#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "kit/ui/UIBetterButton.h"

namespace Quenvar::SDK {

/// Publishes its configured message on the bus at each click of the
/// UIBetterButton on its object (unless `bindClickDisable`).
template <class T>
class AbstractUIBetterButtonDispatcher : public engine::Component, public IUIBetterButtonClickHandler {
 public:
  T message{};
  bool bindClickDisable = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "message", message);
    engine::Field(v, "bindClickDisable", bindClickDisable);
  }
  void Construct(ISignal& signal) {
    _dispatcher = &signal.GetDispatcher<T>();
    if (!bindClickDisable) GetRequiredComponent<UIBetterButton>().BindClick([this] { OnClick(); });
  }
  void SetPayload(T newMessage) { message = newMessage; }
  engine::Component& Component() override { return *this; }
  void OnClick() override { _dispatcher->Value(message); }

 private:
  ISignalDispatcher<T>* _dispatcher = nullptr;
};

}  // namespace Quenvar::SDK
