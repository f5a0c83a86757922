#include "engine/anim/Animator.h"

#include <unordered_map>

namespace engine {

int Animator::StringToHash(const std::string& name) {
  static std::unordered_map<std::string, int> ids;
  auto [it, added] = ids.try_emplace(name, static_cast<int>(ids.size()) + 1);
  return it->second;
}

float Animator::GetFloat(int id) const {
  const float* v = floats_.Find(id);
  return v ? *v : 0.f;
}

bool Animator::GetBool(const std::string& name) const {
  const bool* v = bools_.Find(StringToHash(name));
  return v && *v;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.At(StringToHash(name)) = true;
  triggerLog_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.At(StringToHash(name)) = false; }

bool Animator::ConsumeTrigger(const std::string& name) {
  bool* set = triggers_.Find(StringToHash(name));
  if (!set || !*set) return false;
  *set = false;
  return true;
}

}  // namespace engine
