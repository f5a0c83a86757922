/*
 * Grows one wall from a stream of stroke messages: the first usable message creates it, later ones
 * add the stroke's newest point and pay for the added length, and a completed stroke or a lack of
 * material releases it. _currentLength is the length already charged for the wall in _wall, so the
 * two are reset together.
 */
#include "game/walls/DrawWallController.h"

#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/walls/Wall.h"
#include "game/walls/WallConsumption.h"

namespace Quenvar::Game {

void DrawWallController::Construct(::Quenvar::SDK::ISignal& signal, Factory& factory, WallConsumption& wallConsumption) {
  _factory = &factory;
  _wallConsumption = &wallConsumption;
  _currentLength = 0;
  // Set before subscribing, because the filter below reads the status through this pointer for
  // each message.
  _gameStatus = &signal.GetDispatcher<GameStatus>();
  engine::AddTo(signal.GetObservable<DrawingPath>()
                    .Where([this](const DrawingPath&) { return _gameStatus->Value() == GameStatus::Running; })
                    .Subscribe([this](const DrawingPath& d) { RxDraw(d); }),
                *this);
}

Wall& DrawWallController::InstantiateWall() {
  engine::GameObject& go = _factory->Create(*wallTemplate);
  Wall* wall = go.GetComponent<Wall>();
  if (!wall) throw engine::InvalidOperationException("the wall template " + wallTemplate.path() + " has no Wall");
  return *wall;
}

void DrawWallController::RxDraw(const DrawingPath& d) {
  if (!d.Path || d.Path->LastIndex() < 0) return;
  if (d.Path->Completed()) {
    ReleaseWall(d);
    return;
  }
  if (_wallConsumption->CanBuild()) {
    if (!_wall) {
      Wall& w = InstantiateWall();
      _currentLength = 0;
      _wall.Reset(&w);
      w.SetColor(d.Color);
    }
    Wall* w = _wall.get();
    if (!w) return;  // the new wall removed itself (the level is not running)
    int i = d.Path->LastIndex();
    w->AddPoint(i, d.Path->Get(i));
    float n = w->PathLength();
    // Only the growth is charged: going from length 2 to 2.5 at cost 4 consumes 0.5 * 4 = 2.
    _wallConsumption->Consume((n - _currentLength) * d.Cost);
    _currentLength = n;
  } else if (_wall) {
    // Once there is material again, a later message of the same stroke starts a new wall.
    ReleaseWall(d);
  }
}

void DrawWallController::ReleaseWall(const DrawingPath& d) {
  _currentLength = 0;
  if (Wall* w = _wall.get()) {
    w->Release(d.Mult);
    _wall.Reset();
  }
}

}  // namespace Quenvar::Game
