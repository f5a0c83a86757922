#pragma once

namespace Quenvar::SDK {

/// A source of process-wide increasing integers.
class IUniqueId {
 public:
  virtual ~IUniqueId() = default;
  /// The next number: every read returns a new one.
  virtual int Value() = 0;
};

}  // namespace Quenvar::SDK
