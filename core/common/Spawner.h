#pragma once
#include <cstdint>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observables.h"
#include "engine/rx/Subject.h"
#include "engine/time/Time.h"

namespace Quenvar::SDK {

/// A timed stream of items.
template <class T>
class ISpawner {
 public:
  virtual ~ISpawner() = default;
  virtual engine::rx::Observable<T> GetObservable() const = 0;
};

/// Emits its items one at a time, the last of `items` first, on the engine's
/// frame clock (not game time): an item goes out in the first frame in which
/// the seconds gathered since the last one exceed the current rate; the
/// surplus carries over and the rates repeat in turn. At most one item per
/// frame; nothing once every item is out. Ticks from construction until it
/// is destroyed.
template <class T>
class Spawner final : public ISpawner<T> {
 public:
  /// Throws ArgumentException when there are items but no rate.
  Spawner(std::vector<T> items, std::vector<std::int32_t> ratesInSec)
      : _items(std::move(items)), _ratesInSec(std::move(ratesInSec)) {
    if (!_items.empty() && _ratesInSec.empty())
      throw engine::ArgumentException("a spawner needs at least one rate");
    _updateDisposable = engine::rx::Observables::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); });
  }
  ~Spawner() override { _updateDisposable.Dispose(); }
  Spawner(const Spawner&) = delete;
  Spawner& operator=(const Spawner&) = delete;

  engine::rx::Observable<T> GetObservable() const override { return _subject.AsObservable(); }

 private:
  void Tick() {
    if (_items.empty()) return;
    _startTime += engine::Time::deltaTime();
    const float rate = static_cast<float>(_ratesInSec[static_cast<std::size_t>(_ratesIndex)]);
    if (_startTime <= rate) return;
    _startTime -= rate;
    _ratesIndex = (_ratesIndex + 1) % static_cast<std::int32_t>(_ratesInSec.size());
    T next = std::move(_items.back());
    _items.pop_back();
    _subject.OnNext(next);
  }

  std::vector<T> _items;  // a stack: its top is the end of the array
  std::vector<std::int32_t> _ratesInSec;
  float _startTime = 0.f;
  std::int32_t _ratesIndex = 0;
  engine::rx::Subject<T> _subject;
  engine::rx::Disposable _updateDisposable;
};

}  // namespace Quenvar::SDK
