#pragma once
#include "engine/platform/Haptics.h"
#include "kit/audio/IVibration.h"

namespace Quenvar::Game {

/// Plays the device's preset patterns while its switch is on (on at
/// construction; the player's Vibration setting drives it in the game).
class Vibration final : public ::Quenvar::SDK::IVibration {
 public:
  bool IsActive() const override { return _isActive; }
  void IsActive(bool active) override { _isActive = active; }

  void TransientHaptic(float intensity, float sharpness) override;
  void PresetSelection() override { Play(engine::HapticPattern::Selection); }
  void PresetSuccess() override { Play(engine::HapticPattern::Success); }
  void PresetWarning() override { Play(engine::HapticPattern::Warning); }
  void PresetFailureButton() override { Play(engine::HapticPattern::Failure); }
  void PresetRigidButton() override { Play(engine::HapticPattern::RigidImpact); }
  void PresetSoftButton() override { Play(engine::HapticPattern::SoftImpact); }
  void PresetLightButton() override { Play(engine::HapticPattern::LightImpact); }
  void PresetMediumButton() override { Play(engine::HapticPattern::MediumImpact); }
  void PresetHeavyImpact() override { Play(engine::HapticPattern::HeavyImpact); }

 private:
  void Play(engine::HapticPattern pattern) const;

  bool _isActive = true;
};

}  // namespace Quenvar::Game
