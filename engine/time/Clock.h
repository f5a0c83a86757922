#pragma once
#include <chrono>

namespace engine {

/// Where the loop takes the length of each frame from.
class IClock {
 public:
  virtual ~IClock() = default;
  /// Seconds elapsed since the previous call (the first call gives the
  /// nominal frame).
  virtual double NextFrameSeconds() = 0;
  /// Whether the loop should wait for vsync / sleep to keep real time.
  virtual bool IsRealTime() const = 0;
};

/// Wall-clock frames for the window.
class RealClock final : public IClock {
 public:
  double NextFrameSeconds() override {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
      started_ = true;
      last_ = now;
      return 1.0 / 60.0;
    }
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
  }
  bool IsRealTime() const override { return true; }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_{};
};

/// Exact, repeatable frames for headless runs and tests.
class VirtualClock final : public IClock {
 public:
  explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
  double NextFrameSeconds() override { return frame_; }
  bool IsRealTime() const override { return false; }
  void SetFrameSeconds(double s) { frame_ = s; }

 private:
  double frame_;
};

}  // namespace engine
