#pragma once
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/time/Time.h"

namespace rxtest {

/// Drives the engine clock and the scheduler through exact 1/60 s frames, the
/// way the loop does: fixed steps, update pass, after-frame pass. Starts and
/// leaves a fresh clock and an empty scheduler; records error log lines.
class VirtualFrames {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  VirtualFrames() {
    engine::Time::Reset();
    engine::rx::FrameScheduler::Current().Reset();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~VirtualFrames() {
    engine::rx::FrameScheduler::Current().Reset();
    engine::Time::Reset();
    engine::Log::SetSink(std::move(previousSink_));
  }
  VirtualFrames(const VirtualFrames&) = delete;
  VirtualFrames& operator=(const VirtualFrames&) = delete;

  /// Advances the clock by one frame without running any pass (what
  /// components see during their Update).
  void BeginFrame() {
    auto& s = engine::Time::MutableState();
    s.frameCount += 1;
    s.unscaledDeltaTime = static_cast<float>(kFrame);
    s.deltaTime = static_cast<float>(kFrame * s.timeScale);
    s.unscaledTime += kFrame;
    s.time += kFrame * s.timeScale;
    fixedAccumulator_ += kFrame * s.timeScale;
  }
  /// The fixed steps due this frame.
  void FixedSteps() {
    auto& s = engine::Time::MutableState();
    while (fixedAccumulator_ + 1e-9 >= s.fixedDeltaTime) {
      fixedAccumulator_ -= s.fixedDeltaTime;
      s.inFixedStep = true;
      engine::rx::FrameScheduler::Current().RunFixedStep();
      s.inFixedStep = false;
    }
  }
  void Update() { engine::rx::FrameScheduler::Current().RunUpdate(); }
  void LateUpdate() { engine::rx::FrameScheduler::Current().RunLateUpdate(); }

  /// `count` whole frames.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      BeginFrame();
      FixedSteps();
      Update();
      LateUpdate();
    }
  }

  std::vector<std::string> errors;

 private:
  engine::Log::Sink previousSink_;
  double fixedAccumulator_ = 0.0;
};

}  // namespace rxtest
