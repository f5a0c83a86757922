#pragma once
#include <cstdint>

namespace Quenvar::Game {

/// The one state of the current level; its channel starts at `Waiting`,
/// the real first state.
enum class GameStatus : std::int32_t { Waiting = 0, Running = 1, Win = 2, Fail = 3 };

class GameStatusExtension {
 public:
  static bool IsEnd(GameStatus status) { return status == GameStatus::Win || status == GameStatus::Fail; }
};

}  // namespace Quenvar::Game
