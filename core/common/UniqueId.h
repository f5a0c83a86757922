#pragma once
#include <cstdint>

#include "core/common/IUniqueId.h"

namespace Quenvar::SDK {

/// One counter for the whole process, shared by every instance: the first
/// read anywhere returns 0, the next 1, and so on. Main thread only; after
/// the largest 32-bit value it wraps to the smallest.
class UniqueId final : public IUniqueId {
 public:
  int Value() override {
    int value = _currentId;
    _currentId = static_cast<int>(static_cast<std::uint32_t>(_currentId) + 1u);
    return value;
  }

 private:
  static inline int _currentId = 0;
};

}  // namespace Quenvar::SDK
