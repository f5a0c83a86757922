#pragma once

namespace Quenvar::Sdk::Common {

/// An input service that can be detached from the platform's input reports.
class IClear {
 public:
  virtual ~IClear() = default;
  /// Detaches from every platform event source; the service's own streams
  /// stay open. Calling it again does nothing.
  virtual void Clear() = 0;
};

}  // namespace Quenvar::Sdk::Common
