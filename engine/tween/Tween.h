#pragma once
#include <functional>
#include <type_traits>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

/// A handle to one tween. Copies refer to the same tween; once it has
/// ended (finished, stopped, completed, or its owner destroyed) every
/// operation on a handle does nothing. The default handle refers to none.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// True while the tween runs (its delay included).
  bool IsActive() const { return runner_ && runner_->Find(id_) != nullptr; }
  /// Ends the tween where it stands: no more progress calls, no completion.
  void Stop() const {
    if (runner_) runner_->Stop(id_);
  }
  /// Jumps to the end, also during the delay: the progress callback gets
  /// the end value, then the completion runs. Does nothing on an ended
  /// tween; a tween whose owner was destroyed just stops.
  void Complete() const {
    if (runner_) runner_->Complete(id_);
  }

 protected:
  TweenHandle(TweenRunner& runner, TweenId id) : runner_(&runner), id_(id) {}
  TweenRunner::Record* Live() const { return runner_ ? runner_->Find(id_) : nullptr; }

 private:
  TweenRunner* runner_ = nullptr;
  TweenId id_;
};

/// A tween of a float, `Color`, `Vector2` or `Vector3` value: from a start
/// to an end value over a duration of engine-clock seconds, after an
/// optional delay. Each frame once the delay is over the progress callback
/// gets `from + (to - from) * ease(progress)`; the last call gets the end
/// value, then the completion runs. The setters configure a running tween
/// and return it, so a start reads as one chain; on an ended tween they do
/// nothing.
template <class T>
class Tween : public TweenHandle {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Color> || std::is_same_v<T, Vector2> ||
                    std::is_same_v<T, Vector3>,
                "tweens run on float, Color, Vector2 or Vector3");

 public:
  Tween() = default;

  /// The curve applied to the progress (linear unless set; null means linear).
  Tween& SetEase(EaseFunction ease) {
    if (auto* r = Live()) r->ease = ease ? ease : &EaseLinear;
    return *this;
  }
  /// Seconds to wait, counted from the start, before the first progress call.
  Tween& SetDelay(float seconds) {
    if (auto* r = Live()) r->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
  }
  /// Runs on the unscaled engine clock, so a time scale of 0 does not hold
  /// it. Counted from the start either way.
  Tween& SetIgnoreTimeScale(bool ignore = true) {
    if (auto* r = Live()) r->ignoreTimeScale = ignore;
    return *this;
  }
  /// Ties the tween to `owner`: once the component or its object is
  /// destroyed the tween stops silently, before any further callback.
  Tween& SetOwner(const Component& owner) {
    if (auto* r = Live()) r->owner = owner.LifeToken();
    return *this;
  }
  /// The progress callback, called with the current value.
  Tween& OnUpdate(std::function<void(T)> callback) {
    if (auto* r = Live()) {
      if constexpr (std::is_same_v<T, float>) r->onFloat = std::move(callback);
      if constexpr (std::is_same_v<T, Color>) r->onColor = std::move(callback);
      if constexpr (std::is_same_v<T, Vector2>) r->onVector2 = std::move(callback);
      if constexpr (std::is_same_v<T, Vector3>) r->onVector3 = std::move(callback);
    }
    return *this;
  }
  /// Runs once when the tween reaches its end (or on `Complete`); it may
  /// start new tweens, which take their first step in the next frame.
  Tween& OnComplete(std::function<void()> callback) {
    if (auto* r = Live()) r->onComplete = std::move(callback);
    return *this;
  }

  /// Internal: starts a tween on `runner`.
  static Tween Start(TweenRunner& runner, TweenRunner::Kind kind, Vector4 from, Vector4 to, float duration) {
    return Tween(runner, runner.Add(kind, from, to, duration));
  }

 private:
  Tween(TweenRunner& runner, TweenId id) : TweenHandle(runner, id) {}
};

/// Starts a float tween of `duration` seconds (0 or less: it ends in its
/// first step).
inline Tween<float> TweenFloat(float from, float to, float duration) {
  return Tween<float>::Start(TweenRunner::Current(), TweenRunner::Kind::Float, Vector4(from, 0, 0, 0),
                             Vector4(to, 0, 0, 0), duration);
}
/// Starts a colour tween (each channel interpolated).
inline Tween<Color> TweenColor(Color from, Color to, float duration) {
  return Tween<Color>::Start(TweenRunner::Current(), TweenRunner::Kind::Color,
                             Vector4(from.r, from.g, from.b, from.a), Vector4(to.r, to.g, to.b, to.a),
                             duration);
}
/// Starts a 2D vector tween.
inline Tween<Vector2> TweenVector(Vector2 from, Vector2 to, float duration) {
  return Tween<Vector2>::Start(TweenRunner::Current(), TweenRunner::Kind::Vector2, Vector4(from, 0, 0),
                               Vector4(to, 0, 0), duration);
}
/// Starts a 3D vector tween.
inline Tween<Vector3> TweenVector(Vector3 from, Vector3 to, float duration) {
  return Tween<Vector3>::Start(TweenRunner::Current(), TweenRunner::Kind::Vector3, Vector4(from, 0),
                               Vector4(to, 0), duration);
}

}  // namespace engine
