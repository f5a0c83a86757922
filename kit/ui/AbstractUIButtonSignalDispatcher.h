#pragma once
#include "core/signal/ISignal.h"
#include "kit/ui/UIButton.h"

namespace Quenvar::SDK {

/// A UIButton that publishes its configured message on the bus when a click
/// gets through its delay and state.
template <class T>
class AbstractUIButtonSignalDispatcher : public UIButton {
 public:
  T message{};

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "message", message);
  }
  void Construct(ISignal& signal) { _signal = &signal.GetDispatcher<T>(); }
  void SetPayload(T newMessage) { message = newMessage; }
  void OnClick() override { _signal->Value(message); }

 private:
  ISignalDispatcher<T>* _signal = nullptr;
};

}  // namespace Quenvar::SDK
