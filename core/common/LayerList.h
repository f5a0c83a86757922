#pragma once

namespace Quenvar::IDS {

/// Layer indexes by name, each read through a `NameToLayer` kept for the
/// process: resolved on first read, a missing layer (-1) looked up again on
/// every read.
class LayerList {
 public:
  LayerList() = delete;

  /// The index of "Default".
  static int Default();
  /// The index of "glass".
  static int Glass();
  /// The index of "glassHole".
  static int GlassHole();
  /// The index of "Obstacle".
  static int Obstacle();
};

}  // namespace Quenvar::IDS
