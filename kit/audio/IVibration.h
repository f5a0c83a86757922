#pragma once

namespace Quenvar::SDK {

/// Haptic presets behind one on/off switch. Main thread only.
class IVibration {
 public:
  virtual ~IVibration() = default;

  /// The master switch: while false every preset does nothing.
  virtual bool IsActive() const = 0;
  virtual void IsActive(bool active) = 0;

  /// Declared for devices with free-form haptics; throws
  /// engine::NotImplementedException.
  virtual void TransientHaptic(float intensity, float sharpness) = 0;
  virtual void PresetSelection() = 0;
  virtual void PresetSuccess() = 0;
  virtual void PresetWarning() = 0;
  virtual void PresetFailureButton() = 0;
  virtual void PresetRigidButton() = 0;
  virtual void PresetSoftButton() = 0;
  virtual void PresetLightButton() = 0;
  virtual void PresetMediumButton() = 0;
  virtual void PresetHeavyImpact() = 0;
};

}  // namespace Quenvar::SDK
