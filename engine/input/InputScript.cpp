/*
 * Turns a JSON array of timed events into calls on an InputSystem. Reading goes from file text
 * through Parse to ParseOne, and bad data throws an AssetLoadException that carries the file and,
 * once the JSON has parsed, a pointer to the faulty spot. BeginFrame then hands the unscaled clock
 * to Feed, which pushes the events that have come due. Feed stops at the first event still in the
 * future, so the list must be in time order; Parse enforces that, while the constructor takes its
 * list as given.
 */
#include "engine/input/InputScript.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/JsonLimits.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Clock sums of exact frames drift by far less than this.
constexpr double kTimeTolerance = 1e-9;

// Typed, checked access to one event's fields. It keeps references to the file name and the node,
// so both must outlive it; only the pointer text is its own.
class EventReader {
 public:
  EventReader(const std::string& file, const nlohmann::json& node, std::string pointer)
      : file_(file), node_(node), pointer_(std::move(pointer)) {}

  [[noreturn]] void Fail(std::string_view field, const std::string& reason) const {
    // With pointer "/3", field "x" is reported as "/3/x"; an empty field blames the whole event.
    throw AssetLoadException(file_, field.empty() ? pointer_ : pointer_ + "/" + std::string(field), reason);
  }
  bool Has(const char* field) const { return node_.contains(field); }
  const nlohmann::json& Required(const char* field) const {
    auto it = node_.find(field);
    // An absent field has no node to point at, so the error names the event.
    if (it == node_.end()) Fail("", std::string("missing field \"") + field + "\"");
    return *it;
  }
  double Number(const char* field) const {
    const auto& v = Required(field);
    if (!v.is_number()) Fail(field, "expected a number");
    return v.get<double>();
  }
  int Integer(const char* field) const {
    const auto& v = Required(field);
    // A number written as 5.0 is stored as floating point and is refused here.
    if (!v.is_number_integer()) Fail(field, "expected an integer");
    auto i = v.get<std::int64_t>();
    // Checked at 64 bits before narrowing, so 3000000000 is an error and does not wrap to a
    // negative id.
    if (i < INT32_MIN || i > INT32_MAX) Fail(field, "out of the 32-bit range");
    return static_cast<int>(i);
  }
  bool Bool(const char* field) const {
    const auto& v = Required(field);
    if (!v.is_boolean()) Fail(field, "expected true or false");
    return v.get<bool>();
  }
  std::string String(const char* field) const {
    const auto& v = Required(field);
    if (!v.is_string()) Fail(field, "expected a text");
    return v.get<std::string>();
  }
  /// Screen pixels; far beyond any screen is refused (and would not fit a float).
  float Coordinate(const char* field) const {
    double d = Number(field);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(d >= -1e6 && d <= 1e6)) Fail(field, "a screen coordinate must be from -1000000 to 1000000");
    return static_cast<float>(d);
  }
  Vector2 Point() const { return {Coordinate("x"), Coordinate("y")}; }
  // Makes a misspelt or misplaced field an error instead of silently ignoring it. The node must be
  // an object, because it.key() throws for other kinds; ParseOne checks that first.
  void OnlyFields(std::initializer_list<std::string_view> allowed) const {
    for (auto it = node_.begin(); it != node_.end(); ++it) {
      bool known = false;
      for (auto a : allowed) known = known || it.key() == a;
      if (!known) Fail(it.key(), "unknown field");
    }
  }

 private:
  const std::string& file_;
  const nlohmann::json& node_;
  std::string pointer_;
};

InputScript::Event ParseOne(const std::string& file, const nlohmann::json& node, const std::string& pointer) {
  if (!node.is_object()) throw AssetLoadException(file, pointer, "an event is an object");
  EventReader r(file, node, pointer);
  InputScript::Event e;
  e.t = r.Number("t");
  if (!(e.t >= 0)) r.Fail("t", "a time must not be negative");
  if (!(e.t <= 1e7)) r.Fail("t", "a time must be at most 10000000 seconds");
  std::string type = r.String("type");
  if (type == "press" || type == "move") {
    r.OnlyFields({"t", "type", "x", "y"});
    e.kind = type == "press" ? InputScript::Kind::Press : InputScript::Kind::Move;
    e.position = r.Point();
    e.hasPosition = true;
  } else if (type == "release") {
    r.OnlyFields({"t", "type", "x", "y"});
    e.kind = InputScript::Kind::Release;
    // A release may leave out its point and then happens at the last mouse position. Giving just
    // one coordinate fails in Point, which requires both.
    if (r.Has("x") || r.Has("y")) {
      e.position = r.Point();
      e.hasPosition = true;
    }
  } else if (type == "key") {
    r.OnlyFields({"t", "type", "key", "down"});
    e.kind = InputScript::Kind::Key;
    std::string name = r.String("key");
    auto key = KeyFromName(name);
    if (!key) r.Fail("key", "unknown key \"" + name + "\"");
    e.key = *key;
    e.down = r.Bool("down");
  } else if (type == "touch") {
    r.OnlyFields({"t", "type", "id", "phase", "x", "y"});
    e.kind = InputScript::Kind::Touch;
    e.fingerId = r.Integer("id");
    std::string phase = r.String("phase");
    if (phase == "began") {
      e.phase = TouchPhase::Began;
    } else if (phase == "moved") {
      e.phase = TouchPhase::Moved;
    } else if (phase == "ended") {
      e.phase = TouchPhase::Ended;
    } else if (phase == "cancelled") {
      e.phase = TouchPhase::Canceled;
    } else {
      r.Fail("phase", "unknown touch phase \"" + phase + "\" (began, moved, ended or cancelled)");
    }
    e.position = r.Point();
    e.hasPosition = true;
  } else {
    r.Fail("type", "unknown event type \"" + type + "\" (press, move, release, key or touch)");
  }
  return e;
}

}  // namespace

std::vector<InputScript::Event> InputScript::Parse(const nlohmann::json& data, const std::string& file) {
  if (!data.is_array()) throw AssetLoadException(file, "", "an input file is an array of events");
  std::vector<Event> events;
  events.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::string pointer = "/" + std::to_string(i);
    Event e = ParseOne(file, data[i], pointer);
    // Equal times are allowed and keep their file order, so a press and a release can share one
    // time.
    if (!events.empty() && e.t < events.back().t)
      throw AssetLoadException(file, pointer + "/t", "times must not decrease");
    events.push_back(e);
  }
  return events;
}

std::vector<InputScript::Event> InputScript::ReadFile(const std::string& path) {
  // Held like a data file: a regular file of at most 1 MiB, never waited on.
  std::string text;
  try {
    text = ReadAssetFile(path, path, kMaxDataFileBytes);
  } catch (const AssetLoadException& e) {
    // Rethrown to say that the input file was at fault, keeping the underlying reason.
    throw AssetLoadException(path, "", "cannot open the input file: " + e.reason());
  }
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers out of range alike.
    throw AssetLoadException(path, "", std::string("not valid JSON: ") + e.what());
  }
  return Parse(data, path);
}

std::unique_ptr<InputScript> InputScript::FromFile(const std::string& path, InputSystem& input) {
  return std::make_unique<InputScript>(input, ReadFile(path));
}

InputScript::InputScript(InputSystem& input, std::vector<Event> events)
    : input_(input), events_(std::move(events)) {}

void InputScript::BeginFrame() { Feed(Time::unscaledTime()); }

// Delivers everything due by `now`, so one late call catches up: with events at 0.1, 0.1 and 0.5,
// Feed(0.2) pushes the first two in order. next_ only moves forward, so no event is delivered
// twice.
void InputScript::Feed(double now) {
  while (next_ < events_.size() && events_[next_].t <= now + kTimeTolerance) {
    const Event& e = events_[next_++];
    // Touches leave the mouse position alone. After a press at (10, 20) and a touch at (300, 300),
    // a release without a point still lands at (10, 20).
    if (e.hasPosition && e.kind != Kind::Touch) pointer_ = e.position;
    switch (e.kind) {
      case Kind::Press:
        input_.PushMouseButton(true, pointer_.x, pointer_.y);
        break;
      case Kind::Move:
        input_.PushMouseMove(pointer_.x, pointer_.y);
        break;
      case Kind::Release:
        input_.PushMouseButton(false, pointer_.x, pointer_.y);
        break;
      case Kind::Key:
        input_.PushKey(e.key, e.down);
        break;
      case Kind::Touch:
        input_.PushTouch(e.fingerId, e.phase, e.position.x, e.position.y);
        break;
    }
  }
}

}  // namespace engine
