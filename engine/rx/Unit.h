#pragma once

namespace engine::rx {

/// The value of a stream that only says "something happened".
struct Unit {
  friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine::rx
