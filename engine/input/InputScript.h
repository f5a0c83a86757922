#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"

namespace engine {

/// Replays timed input events from a file into an `InputSystem`, for the
/// headless runner and tests.
///
/// The file is a JSON array of events with non-decreasing times `t`
/// (seconds of the unscaled engine clock), screen points in pixels
/// ((0, 0) bottom left, y up):
///   {"t": 0.5, "type": "press", "x": 270, "y": 480}    left button down
///   {"t": 0.6, "type": "move", "x": 300, "y": 500}     pointer moves
///   {"t": 0.8, "type": "release"}                      left button up (at
///       the last pointer point, or at "x", "y" when both are given)
///   {"t": 1.0, "type": "key", "key": "Escape", "down": true}
///   {"t": 1.2, "type": "touch", "id": 1, "phase": "began", "x": 10, "y": 20}
///       phase: "began", "moved", "ended" or "cancelled"
/// Key names are those of `KeyName`. Any other field is an error.
///
/// Add it to the runtime as a system: an event is pushed in the first frame
/// whose unscaled clock has reached its time, and the runtime's input system,
/// which runs after every system's start of frame, applies it in the same frame.
class InputScript final : public IEngineSystem {
 public:
  enum class Kind { Press, Move, Release, Key, Touch };
  /// One parsed event.
  struct Event {
    double t = 0;
    Kind kind = Kind::Press;
    Vector2 position{0, 0};
    bool hasPosition = false;  ///< false only for a release without a point
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    engine::Key key = engine::Key::None;
    bool down = false;
  };

  /// The events of a parsed file. Throws AssetLoadException("file: JSON
  /// pointer: reason") for anything the format does not allow.
  static std::vector<Event> Parse(const nlohmann::json& data, const std::string& file);
  /// Reads and parses the file at `path` (a file system path); a missing
  /// file or bad JSON throws AssetLoadException too.
  static std::vector<Event> ReadFile(const std::string& path);
  /// A script over the file at `path`, feeding `input`.
  static std::unique_ptr<InputScript> FromFile(const std::string& path, InputSystem& input);

  /// `input` must outlive the script.
  InputScript(InputSystem& input, std::vector<Event> events);
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  /// Pushes the events due at the current unscaled engine time.
  void BeginFrame() override;
  /// Pushes every event not yet pushed whose time is at or before `now`.
  void Feed(double now);
  /// True once every event has been pushed.
  bool Finished() const { return next_ >= events_.size(); }
  const std::vector<Event>& events() const { return events_; }

 private:
  InputSystem& input_;
  std::vector<Event> events_;
  std::size_t next_ = 0;
  Vector2 pointer_{0, 0};
};

}  // namespace engine
