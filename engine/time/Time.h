#pragma once
#include <cstdint>

namespace engine {

/// The engine clock as components see it. Written only by the frame loop
/// (`engine::Runtime`); everyone else reads.
class Time {
 public:
  /// Seconds of the current frame, times the engine time scale; inside a
  /// fixed step it is the fixed delta, as components expect.
  static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
  /// Seconds of the current frame, not scaled.
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  /// Seconds of one physics step (0.02 unless changed).
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  /// Scaled seconds since the loop started (the engine clock).
  static double time() { return s_.time; }
  /// Seconds since the loop started, not scaled.
  static double unscaledTime() { return s_.unscaledTime; }
  /// Scale applied to the engine clock; 1 unless a caller changes it.
  static float timeScale() { return s_.timeScale; }
  static void setTimeScale(float scale) { s_.timeScale = scale < 0.f ? 0.f : scale; }
  /// Frames started since the loop started; the first frame is 1.
  static std::int64_t frameCount() { return s_.frameCount; }
  /// True while fixed steps run.
  static bool inFixedStep() { return s_.inFixedStep; }

  /// Everything the loop writes. Public so the loop and test harnesses can set it.
  struct State {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State& MutableState() { return s_; }
  /// Back to a fresh clock (a new loop, or a test's fixture).
  static void Reset() { s_ = State{}; }

 private:
  static State s_;
};

// Defined out of the class: g++ needs `State` complete before it can use its
// member initialisers.
inline Time::State Time::s_{};

}  // namespace engine
