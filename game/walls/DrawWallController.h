#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/flow/GameStatus.h"
#include "game/walls/DrawingPath.h"
#include "game/walls/WallConsumption.h"

namespace Quenvar::Game {

class Wall;


/// Turns DrawingPath messages into a wall while the level runs, charging
/// wall material for the length the wall gains.
class DrawWallController : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;

  engine::AssetRef<engine::Template> wallTemplate;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "template", wallTemplate); }
  void Construct(::Quenvar::SDK::ISignal& signal, Factory& factory, WallConsumption& wallConsumption);

  void RxDraw(const DrawingPath& d);
  /// The wall being drawn, or null.
  Wall* liveWall() const { return _wall.get(); }

 private:
  Wall& InstantiateWall();
  void ReleaseWall(const DrawingPath& d);

  engine::Handle<Wall> _wall;
  float _currentLength = 0;
  Factory* _factory = nullptr;
  WallConsumption* _wallConsumption = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>* _gameStatus = nullptr;
};

}  // namespace Quenvar::Game
