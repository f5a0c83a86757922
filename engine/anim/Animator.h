#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

/// The animation controller of an object, as far as gameplay drives it:
/// named float and bool parameters and triggers. Parameters are keyed by
/// name or by the id `StringToHash` gives for it. It plays no clips: what a
/// parameter shows is the business of the object's own components.
class Animator : public Component {
 public:
  /// One id per parameter name, the same for the whole run.
  static int StringToHash(const std::string& name);

  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
  float GetFloat(int id) const;
  float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
  void SetBool(const std::string& name, bool value) { bools_[StringToHash(name)] = value; }
  bool GetBool(const std::string& name) const;
  /// Sets a trigger; it stays set until reset or consumed.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// True once for a set trigger, which it then clears.
  bool ConsumeTrigger(const std::string& name);
  /// Every trigger set so far, in order (a record for tools and tests).
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

 private:
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, bool> bools_;
  std::unordered_map<int, bool> triggers_;
  std::vector<std::string> triggerLog_;
};

}  // namespace engine
