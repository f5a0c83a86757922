#pragma once
#include <string>

namespace Quenvar::Sdk {

/// A scene component that reacts to the recording director's triggers. A
/// trigger matches a configured text only when the two are equal exactly.
class IAdRecEntry {
 public:
  virtual ~IAdRecEntry() = default;
  /// One of the director's start triggers, sent once after it is enabled.
  virtual void StartTrigger(const std::string& trigger) = 0;
  /// The trigger of a pressed key, or one broadcast through the director.
  virtual void KeyTrigger(const std::string& trigger) = 0;
};

}  // namespace Quenvar::Sdk
