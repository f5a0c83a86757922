#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/walls/DrawingPath.h"
#include "game/walls/WallConsumption.h"
#include "kit/input/IInputSimple.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Quenvar::Game {



/// Turns the game's touch stream into the one stroke path on the ground and
/// publishes a DrawingPath after every change of it.
class WallDrawingInputController : public engine::Component {
 public:
  enum class Hit : std::int32_t { None = 0, Ok = 1, Overlap = 2 };
  struct HitResponse {
    engine::Vector3 Point{0, 0, 0};
    WallDrawingInputController::Hit Hit = WallDrawingInputController::Hit::None;
  };

  float minSqrDistance = 1;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "minSqrDistance", minSqrDistance); }
  void Construct(engine::Camera& camera, ::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IInputSimple& input,
                 WallConsumption& wallConsumption);

  void RxTouch(const ::Quenvar::SDK::QvTouchState& state);
  HitResponse GetPoint(engine::Vector2 screenPosition, bool resetCollider);
  const Path& path() const { return *_path; }

 private:
  void OnDraw(engine::Vector2 screenPosition, bool resetCollider);
  void DispatchPath();

  engine::Handle<engine::Camera> _camera;
  std::array<engine::Collider*, 1> _hits{};
  bool _isTouchReset = true;
  std::unique_ptr<Path> _path;
  ::Quenvar::SDK::ISignalDispatcher<DrawingPath>* _drawingPath = nullptr;
  WallConsumption* _wallConsumption = nullptr;
  bool _stop = false;
  float _mult = 0;
  float _cost = 0;
  engine::Color _color{0, 0, 0, 0};
  engine::Handle<engine::Collider> _activeCollider;
};

}  // namespace Quenvar::Game
