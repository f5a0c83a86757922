#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"

namespace engine {

/// A curve from progress (0 to 1) to eased progress; it may leave [0, 1]
/// (overshooting curves), and the value follows it.
using EaseFunction = float (*)(float);
/// The default curve: progress unchanged.
inline float EaseLinear(float t) { return t; }

/// Which slot a tween occupies; a handle to a finished tween goes stale.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Runs every tween once per frame, in the update pass of
/// `rx::FrameScheduler::Current()` (after components' Update), on the
/// engine clock `Time` (never game time). Tweens live in reused slots, so a
/// running tween allocates nothing per frame. A tween started during the
/// pass (from a callback) takes its first step in the next pass. When the
/// scheduler is reset (a new loop), the tweens of the old loop are dropped
/// without callbacks. Main thread only. Callers use `engine::Tween`.
class TweenRunner {
 public:
  enum class Kind : std::uint8_t { Float, Color, Vector2, Vector3 };

  /// One tween's state; values are kept as four floats whatever the kind.
  struct Record {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool live = false;   ///< running: its handles are valid
    bool inUse = false;  ///< slot taken (its callbacks may still be running)
    int executing = 0;   ///< callbacks of this record on the stack
    Kind kind = Kind::Float;
    Vector4 from{0.f}, to{0.f};
    float duration = 0.f;
    float delay = 0.f;
    double startScaled = 0.0, startUnscaled = 0.0;
    bool ignoreTimeScale = false;
    EaseFunction ease = &EaseLinear;
    std::shared_ptr<bool> owner;  ///< liveness of the owner component; null when unowned
    std::uint64_t startPass = 0;
    std::function<void(float)> onFloat;
    std::function<void(Color)> onColor;
    std::function<void(Vector2)> onVector2;
    std::function<void(Vector3)> onVector3;
    std::function<void()> onComplete;
  };

  /// The runner the engine loop drives.
  static TweenRunner& Current();

  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  /// Internal: a new running tween from `from` to `to` over `duration`
  /// seconds, timed from the clock's current reading.
  TweenId Add(Kind kind, Vector4 from, Vector4 to, float duration);
  /// Internal: the running tween's state, or null when it has finished.
  Record* Find(TweenId id);
  /// Ends the tween where it stands: no more callbacks, no completion.
  void Stop(TweenId id);
  /// Jumps to the end: the progress callback gets the end value, then the
  /// completion runs. A tween whose owner is gone just stops.
  void Complete(TweenId id);

  /// Running tweens (diagnostics and tests).
  std::size_t ActiveCount();
  /// Drops every tween without callbacks.
  void Clear();

 private:
  void Sync();
  void RunPass();
  void Tick(Record& r);
  void Deliver(Record& r, float progress);
  void Finish(Record& r);
  void MarkDone(Record& r);
  void Release(Record& r);
  static bool OwnerGone(const Record& r) { return r.owner && !*r.owner; }

  std::vector<std::unique_ptr<Record>> records_;
  std::vector<std::uint32_t> free_;
  rx::Disposable hook_;
  std::uint64_t pass_ = 0;
};

}  // namespace engine
