#pragma once
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"

namespace engine {

/// End-of-swipe reports over one input system's touch and left-button
/// reports. A stroke (one finger, or the button) that is released at least
/// `minDistance` pixels from where it was pressed reports its direction:
/// release point − press point, in screen pixels. A canceled touch reports
/// nothing. Main thread only.
class SwipeGesture final {
 public:
  /// Pixels a stroke must cover to count as a swipe.
  float minDistance = 50.f;

  /// Listens to `input`, which must outlive it.
  explicit SwipeGesture(InputSystem& input);
  ~SwipeGesture();
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  /// One direction per finished swipe, in the frame of its release; no replay.
  rx::Observable<Vector2> OnSwipeEnded() const { return swipeEnded_.AsObservable(); }

 private:
  struct Stroke {
    int fingerId;
    Vector2 start;
  };
  static constexpr int kMouse = -1000000;  // not a platform finger number

  void Press(int fingerId, Vector2 position);
  void Release(int fingerId, Vector2 position);
  void Drop(int fingerId);

  std::vector<Stroke> strokes_;
  rx::Subject<Vector2> swipeEnded_;
  rx::CompositeDisposable links_;
};

}  // namespace engine
