#pragma once
#include "services/devtools/IAGizmo.h"

namespace Quenvar::SDK {

/// The gizmo service that draws nothing: only the colour is kept.
class AGizmoDummy final : public IAGizmo {
 public:
  engine::Color Color() const override { return _color; }
  void Color(engine::Color color) override { _color = color; }
  /// Keeps nothing; returns 0.
  std::int32_t AddLine(engine::Vector3, engine::Vector3) override { return 0; }
  /// Keeps nothing; returns 0.
  std::int32_t AddPoint(engine::Vector3) override { return 0; }
  void ClearAll() override {}
  /// Always true.
  bool Remove(std::int32_t) override { return true; }

 private:
  engine::Color _color{0, 0, 0, 0};
};

}  // namespace Quenvar::SDK
