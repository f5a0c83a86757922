#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>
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

  void SetFloat(int id, float value) { floats_.At(id) = value; }
  void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
  float GetFloat(int id) const;
  float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
  void SetBool(const std::string& name, bool value) { bools_.At(StringToHash(name)) = value; }
  bool GetBool(const std::string& name) const;
  /// Sets a trigger; it stays set until reset or consumed.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// True once for a set trigger, which it then clears.
  bool ConsumeTrigger(const std::string& name);
  /// Every trigger set so far, in order (a record for tools and tests).
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

 private:
  /// Values by id. An animator has a handful, kept in place: the first ones
  /// set (a new insect's walk speed) allocate nothing; more go to the heap.
  template <class V>
  class Params {
   public:
    const V* Find(int id) const {
      for (std::size_t i = 0; i < inside_; ++i)
        if (first_[i].first == id) return &first_[i].second;
      for (const auto& p : more_)
        if (p.first == id) return &p.second;
      return nullptr;
    }
    V* Find(int id) { return const_cast<V*>(static_cast<const Params&>(*this).Find(id)); }
    /// The value of `id`, added (value-initialised) when missing.
    V& At(int id) {
      if (V* v = Find(id)) return *v;
      if (inside_ < first_.size()) {
        first_[inside_] = {id, V{}};
        return first_[inside_++].second;
      }
      return more_.emplace_back(id, V{}).second;
    }

   private:
    std::array<std::pair<int, V>, 4> first_{};
    std::size_t inside_ = 0;
    std::vector<std::pair<int, V>> more_;
  };

  Params<float> floats_;
  Params<bool> bools_;
  Params<bool> triggers_;
  std::vector<std::string> triggerLog_;
};

}  // namespace engine
