#pragma once

namespace Quenvar::SDK {

/// A part of a panel that animates when the panel shows or hides.
class IUIPanelChild {
 public:
  virtual ~IUIPanelChild() = default;
  /// Starts the transition; returns its length in seconds.
  virtual float SetIsVisible(bool isVisible) = 0;
};

}  // namespace Quenvar::SDK
