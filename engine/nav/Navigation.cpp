#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/Exceptions.h"
#include "engine/nav/PathAgent.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Navigation* g_current = nullptr;
}

Navigation::Navigation(Runtime& runtime) : runtime_(runtime) {
  for (Navigation* n = g_current; n; n = n->previous_)
    if (&n->runtime_ == &runtime)
      throw InvalidOperationException("the runtime already has a navigation system");
  previous_ = g_current;
  g_current = this;
  agents_.reserve(256);
  runtime_.AddSystem(*this);
}

Navigation::~Navigation() {
  runtime_.RemoveSystem(*this);
  for (PathAgent* a : agents_) a->system_ = nullptr;
  if (g_current == this) {
    g_current = previous_;
  } else {
    for (Navigation* n = g_current; n; n = n->previous_)
      if (n->previous_ == this) n->previous_ = previous_;
  }
}

Navigation& Navigation::Current() {
  if (!g_current) throw InvalidOperationException("no navigation system is running");
  return *g_current;
}

bool Navigation::HasCurrent() { return g_current != nullptr; }

void Navigation::FixedStep() {
  const float dt = Time::fixedDeltaTime();
  // Steering only adds forces: no callbacks run, so the list cannot change meanwhile.
  for (PathAgent* a : agents_) a->Steer(dt);
}

void Navigation::Add(PathAgent& agent) {
  if (agent.system_) return;
  agent.system_ = this;
  agents_.push_back(&agent);
}

void Navigation::Remove(PathAgent& agent) {
  if (agent.system_ != this) return;
  agent.system_ = nullptr;
  std::erase(agents_, &agent);
}

}  // namespace engine
