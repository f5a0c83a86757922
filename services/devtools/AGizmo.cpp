#include "services/devtools/AGizmo.h"

namespace Quenvar::SDK {

void AGizmo::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "pointRadius", pointRadius);
  engine::Field(v, "Color", _color);
}

std::int32_t AGizmo::NextId() {
  // Wraps instead of overflowing, after 2^31 ids.
  _id = static_cast<std::int32_t>(static_cast<std::uint32_t>(_id) + 1u);
  return _id;
}

std::int32_t AGizmo::AddLine(engine::Vector3 start, engine::Vector3 end) {
  std::int32_t id = NextId();
  _command[id] = Command{CommandName::Line, _color, start, end};
  return id;
}

std::int32_t AGizmo::AddPoint(engine::Vector3 point) {
  std::int32_t id = NextId();
  _command[id] = Command{CommandName::point, _color, point, {0, 0, 0}};
  return id;
}

}  // namespace Quenvar::SDK
