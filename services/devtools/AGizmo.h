#pragma once
#include <cstdint>
#include <map>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "services/devtools/IAGizmo.h"

namespace Quenvar::SDK {

/// Scene debug drawing kept as commands by id. There is no editor to draw
/// them in, so on a device the commands are only kept.
class AGizmo : public engine::Component, public IAGizmo {
 public:
  enum class CommandName : std::int32_t { None = 0, Line = 1, point = 2 };

  /// One kept drawing; `pointB` is (0, 0, 0) for a point.
  struct Command {
    CommandName name = CommandName::None;
    engine::Color color{0, 0, 0, 0};
    engine::Vector3 pointA{0, 0, 0};
    engine::Vector3 pointB{0, 0, 0};
    friend bool operator==(const Command&, const Command&) = default;
  };

  /// World units.
  float pointRadius = 0.25f;

  /// Fields in files: pointRadius, Color.
  void Visit(engine::FieldVisitor& v) override;

  engine::Color Color() const override { return _color; }
  void Color(engine::Color color) override { _color = color; }
  /// The first id given out is 1; the stored colour is the current one.
  std::int32_t AddLine(engine::Vector3 start, engine::Vector3 end) override;
  std::int32_t AddPoint(engine::Vector3 point) override;
  void ClearAll() override { _command.clear(); }
  bool Remove(std::int32_t id) override { return _command.erase(id) > 0; }
  /// `ClearAll`, for an editor button.
  void ClearButton() { ClearAll(); }

  /// The kept commands in drawing order (by id).
  const std::map<std::int32_t, Command>& Commands() const { return _command; }

 private:
  std::int32_t NextId();

  std::int32_t _id = 0;
  std::map<std::int32_t, Command> _command;
  engine::Color _color{0, 1, 0, 1};
};

}  // namespace Quenvar::SDK
