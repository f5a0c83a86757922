#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Durations arrive as floats (0.1f is 1.5e-9 s over 0.1): a tween due on a
// frame boundary must still end on that frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr std::size_t kInitialCapacity = 64;

Vector4 Interpolate(const Vector4& from, const Vector4& to, float eased) {
  return from + (to - from) * eased;
}
}  // namespace

TweenRunner& TweenRunner::Current() {
  static TweenRunner runner;
  return runner;
}

TweenRunner::TweenRunner() {
  records_.reserve(kInitialCapacity);
  free_.reserve(kInitialCapacity);
}

TweenRunner::~TweenRunner() { hook_.Dispose(); }

void TweenRunner::Sync() {
  if (!hook_.IsDisposed()) return;
  // The scheduler was reset: the tweens belonged to the loop that is gone.
  Clear();
  hook_ = rx::FrameScheduler::Current().EveryUpdate([this] { RunPass(); });
}

TweenId TweenRunner::Add(Kind kind, Vector4 from, Vector4 to, float duration) {
  Sync();
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.push_back(std::make_unique<Record>());
    records_.back()->slot = slot;
    if (free_.capacity() < records_.capacity()) free_.reserve(records_.capacity());
  }
  Record& r = *records_[slot];
  r.live = true;
  r.inUse = true;
  r.kind = kind;
  r.from = from;
  r.to = to;
  r.duration = std::max(duration, 0.f);
  r.delay = 0.f;
  r.startScaled = Time::time();
  r.startUnscaled = Time::unscaledTime();
  r.ignoreTimeScale = false;
  r.ease = &EaseLinear;
  r.owner.reset();
  // Outside a pass this is the previous pass's number, so the next pass
  // steps it; inside one it is the running pass's, which skips it.
  r.startPass = pass_;
  return {slot, r.generation};
}

TweenRunner::Record* TweenRunner::Find(TweenId id) {
  Sync();
  if (id.slot >= records_.size()) return nullptr;
  Record& r = *records_[id.slot];
  return r.live && r.generation == id.generation ? &r : nullptr;
}

void TweenRunner::Stop(TweenId id) {
  if (Record* r = Find(id)) MarkDone(*r);
}

void TweenRunner::Complete(TweenId id) {
  Record* r = Find(id);
  if (!r) return;
  if (OwnerGone(*r)) {
    MarkDone(*r);
    return;
  }
  std::uint32_t generation = r->generation;
  Deliver(*r, 1.f);
  if (r->live && r->generation == generation) Finish(*r);
}

std::size_t TweenRunner::ActiveCount() {
  Sync();
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [](const std::unique_ptr<Record>& r) { return r->live; }));
}

void TweenRunner::Clear() {
  for (auto& r : records_)
    if (r->live) MarkDone(*r);
}

void TweenRunner::RunPass() {
  ++pass_;
  // Tweens added meanwhile go past `n` or carry this pass's number.
  for (std::size_t i = 0, n = records_.size(); i < n; ++i) {
    Record& r = *records_[i];
    if (!r.live || r.startPass == pass_) continue;
    try {
      Tick(r);
    } catch (const std::exception& e) {
      // One failing callback must not hold back the other tweens.
      Log::Error(std::string("tween: ") + e.what());
    }
  }
}

void TweenRunner::Tick(Record& r) {
  if (OwnerGone(r)) {
    MarkDone(r);
    return;
  }
  const double clock = r.ignoreTimeScale ? Time::unscaledTime() : Time::time();
  const double start = r.ignoreTimeScale ? r.startUnscaled : r.startScaled;
  const double elapsed = clock - start - r.delay;
  if (elapsed + kTimeEpsilon < 0.0) return;
  const bool done = elapsed + kTimeEpsilon >= r.duration;
  const float progress = done ? 1.f : static_cast<float>(std::max(elapsed, 0.0) / r.duration);
  std::uint32_t generation = r.generation;
  Deliver(r, progress);
  if (done && r.live && r.generation == generation) Finish(r);
}

void TweenRunner::Deliver(Record& r, float progress) {
  const float eased = r.ease ? r.ease(progress) : progress;
  const Vector4 v = Interpolate(r.from, r.to, eased);
  ++r.executing;
  try {
    switch (r.kind) {
      case Kind::Float:
        if (r.onFloat) r.onFloat(v.x);
        break;
      case Kind::Color:
        if (r.onColor) r.onColor(Color(v.x, v.y, v.z, v.w));
        break;
      case Kind::Vector2:
        if (r.onVector2) r.onVector2(Vector2(v.x, v.y));
        break;
      case Kind::Vector3:
        if (r.onVector3) r.onVector3(Vector3(v.x, v.y, v.z));
        break;
    }
  } catch (...) {
    if (--r.executing == 0 && !r.live) Release(r);
    throw;
  }
  if (--r.executing == 0 && !r.live) Release(r);
}

void TweenRunner::Finish(Record& r) {
  if (OwnerGone(r)) {
    MarkDone(r);
    return;
  }
  // Taken out first: the completion may start a tween in this very slot.
  std::function<void()> completion = std::move(r.onComplete);
  r.onComplete = nullptr;
  MarkDone(r);
  if (completion) completion();
}

void TweenRunner::MarkDone(Record& r) {
  r.live = false;
  ++r.generation;
  if (r.executing == 0) Release(r);
}

void TweenRunner::Release(Record& r) {
  if (!r.inUse) return;
  // Destroyed after the slot is free again: captures may own other tweens' handles.
  auto onFloat = std::move(r.onFloat);
  auto onColor = std::move(r.onColor);
  auto onVector2 = std::move(r.onVector2);
  auto onVector3 = std::move(r.onVector3);
  auto onComplete = std::move(r.onComplete);
  r.onFloat = nullptr;
  r.onColor = nullptr;
  r.onVector2 = nullptr;
  r.onVector3 = nullptr;
  r.onComplete = nullptr;
  r.owner.reset();
  r.inUse = false;
  free_.push_back(r.slot);
}

}  // namespace engine
