#include "engine/platform/SaveHealth.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
struct State {
  bool failing = false;
  bool anyFailed = false;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

void SaveHealth::Failed(const std::string& reason) {
  State& s = Current();
  s.anyFailed = true;
  if (s.failing) return;  // once, not every frame it is retried
  s.failing = true;
  Log::Error("progress cannot be saved: " + reason + "; it is kept in memory and saved when it can be");
}

void SaveHealth::Saved() {
  State& s = Current();
  if (!s.failing) return;
  s.failing = false;
  Log::Info("progress saved again");
}

bool SaveHealth::Failing() { return Current().failing; }

bool SaveHealth::AnyFailed() { return Current().anyFailed; }

void SaveHealth::Reset() { Current() = State{}; }

}  // namespace engine
