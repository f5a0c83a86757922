#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace Quenvar::SDK {

/// Base of the kit's buttons: takes the clicks of the toolkit button on its
/// object, delays each by `delaySec` of the engine clock, then lets
/// `OnClick` run according to `state`.
class UIButton : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Button>;
  enum class State : std::int32_t { Active = 0, Throttle = 1, Disable = 2 };

  State state = State::Active;
  float delaySec = 0;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "state", state);
    engine::Field(v, "delaySec", delaySec);
  }
  void Start() override;

  /// Clicks counted since the last reset.
  std::int32_t clickCount() const { return _clickCount; }
  /// The click wrapper: what a delayed click does in each state. Throws
  /// ArgumentOutOfRangeException for a state outside 0 to 2.
  void HandleClick();

 protected:
  virtual void OnClick() = 0;

 private:
  std::int32_t _clickCount = 0;
  // The throttle's reset timer, ended with the object through one destroy
  // callback taken at Start rather than one per throttled click.
  std::shared_ptr<engine::rx::Disposable> _throttleReset = std::make_shared<engine::rx::Disposable>();
};

}  // namespace Quenvar::SDK
