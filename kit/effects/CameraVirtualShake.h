#pragma once
#include <vector>

#include "kit/effects/ICameraVirtualShake.h"

namespace Quenvar::Sdk {

/// The camera shake service over a set of entries (no duplicates, kept in
/// registration order). Entries must unregister before they are freed.
class CameraVirtualShake final : public ICameraVirtualShake {
 public:
  void Register(ICameraVirtualShakeEntry& entry) override;
  void UnRegister(ICameraVirtualShakeEntry& entry) override;
  /// An entry may register or unregister others meanwhile: the shake goes to
  /// the entries registered when it began.
  void Shake(float force) override;

 private:
  std::vector<ICameraVirtualShakeEntry*> _sets;
};

}  // namespace Quenvar::Sdk
