#pragma once
#include <cstdint>

#include "engine/inject/ITickable.h"
#include "engine/rx/BehaviorSubject.h"

namespace Quenvar::SDK {

/// A seconds countdown.
class ITimeSecondState {
 public:
  virtual ~ITimeSecondState() = default;
  virtual std::int32_t Value() const = 0;
  virtual void Value(std::int32_t seconds) = 0;
  virtual engine::rx::Observable<std::int32_t> Observable() const = 0;
  virtual bool IsPause() const = 0;
  virtual void IsPause(bool pause) = 0;
};

/// Counts down one per second of the engine clock while ticked, stopping at 0.
class TimeSecondState final : public ITimeSecondState, public engine::ITickable {
 public:
  explicit TimeSecondState(std::int32_t defaultSec) : _subject(defaultSec) {}

  std::int32_t Value() const override { return _subject.Value(); }
  void Value(std::int32_t seconds) override { _subject.OnNext(seconds); }
  engine::rx::Observable<std::int32_t> Observable() const override { return _subject.AsObservable(); }
  bool IsPause() const override { return _isPause; }
  void IsPause(bool pause) override { _isPause = pause; }
  void Tick() override;

 private:
  engine::rx::BehaviorSubject<std::int32_t> _subject;
  float _time = 1;
  bool _isPause = false;
};

}  // namespace Quenvar::SDK
