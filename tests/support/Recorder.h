#pragma once
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

namespace testsupport {

/// Keeps every value a stream delivers while it lives; how tests read what
/// the platform services (haptics, publisher SDK, analytics) received.
template <class T>
class Recorder {
 public:
  explicit Recorder(const engine::rx::Observable<T>& stream)
      : subscription_(stream.Subscribe([this](const T& v) { values.push_back(v); })) {}
  ~Recorder() { subscription_.Dispose(); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<T> values;

 private:
  engine::rx::Disposable subscription_;
};

}  // namespace testsupport
