#include "engine/anim/Animator.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
  static std::unordered_map<std::string, int> ids;
  auto [it, added] = ids.try_emplace(name, static_cast<int>(ids.size()) + 1);
  return it->second;
}

float Animator::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(StringToHash(name));
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[StringToHash(name)] = true;
  triggerLog_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_[StringToHash(name)] = false; }

bool Animator::ConsumeTrigger(const std::string& name) {
  auto it = triggers_.find(StringToHash(name));
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

}  // namespace engine
