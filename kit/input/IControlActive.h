#pragma once

namespace Quenvar::Sdk::Control {

/// A control that can be switched off without being destroyed.
class IControlActive {
 public:
  virtual ~IControlActive() = default;
  /// While false the control publishes nothing.
  virtual void SetControlActive(bool active) = 0;
};

}  // namespace Quenvar::Sdk::Control
