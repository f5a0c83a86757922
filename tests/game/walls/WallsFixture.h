#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/ObjectToObjectFactory.h"
#include "core/common/QvTime.h"
#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/assets/Template.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/progression/IdleLevel.h"
#include "game/walls/DrawWallController.h"
#include "game/walls/DrawingZone.h"
#include "game/walls/Wall.h"
#include "game/walls/WallConsumption.h"
#include "game/walls/WallDrawingInputController.h"
#include "kit/input/QvTouchState.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace wallstest {

using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::WalletCurrency;
namespace Game = ::Quenvar::Game;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

struct WallProject {
  testsupport::TempDir dir;
  WallProject() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0, "RaycastGround": 9, "Obstacle": 10}})");
  }
};

/// Nothing but the wallet's in-memory pairs.
inline std::unique_ptr<Quenvar::Game::Wallet> MakeWallet(Storage::IDocumentDB& db) {
  std::vector<Quenvar::Game::Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.coin", 0));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.ham", 0));
  return std::make_unique<Quenvar::Game::Wallet>(std::move(pairs));
}

inline Game::IdleLevelConfig Track(Game::IdleLevelId id, float value) {
  Game::IdleLevelConfig c;
  c.id = id;
  c.cost = {10, 1.5};
  c.initRefill = value;
  c.incRefill = 0;
  return c;
}

/// A camera 10 units before the ground plane z = 0, looking along +z; a
/// 20 × 20 ground piece around the origin, on the ground layer; the bus,
/// the wallet (Ham 100), the upgrade tracks (Life 4, Force 5), the charge
/// counter and the template factory bound; the level running.
class WallsTest : private WallProject, public testsupport::EngineFixture {
 protected:
  WallsTest() : WallProject(), EngineFixture(dir.str()) {
    Quenvar::Sdk::QvTime::scale = 1;  // the level's status elsewhere may have stopped game time
    Game::RegisterGameTypes(runtime().types());
    physics2d = std::make_unique<engine::Physics2D>(runtime());
    queries = std::make_unique<engine::Physics>(runtime());
    wallet = MakeWallet(db);
    wallet->Set(WalletCurrency::Ham, 100);
    levels = std::make_unique<Game::IdleLevelGroup>(
        db, "idle", std::vector{Track(Game::IdleLevelId::Hammer, 30), Track(Game::IdleLevelId::Life, 4),
                                Track(Game::IdleLevelId::Force, 5)});
    consumption = std::make_unique<Game::WallConsumption>(*wallet);
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IWallet>(*wallet);
    c.BindInstance<Game::IdleLevelGroup>(*levels);
    c.BindInstance<Game::WallConsumption>(*consumption);
    c.BindSingle<Quenvar::SDK::BasicPool::ObjectToObjectFactory,
                 engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();

    auto& camGo = scene().CreateObject("Camera");
    camGo.transform().setPosition({0, 0, -10});
    camera = &camGo.AddComponent<engine::Camera>();
    c.BindInstance<engine::Camera>(*camera);

    ground = &Ground("Ground", {0, 0}, {20, 20});
    SetStatus(Game::GameStatus::Running);
  }
  void SetStatus(Game::GameStatus s) { bus.GetDispatcher<Game::GameStatus>().Value(s); }

  /// A ground piece on the ground layer whose front face lies on z = 0.
  engine::GameObject& Ground(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
    auto& go = scene().CreateObject(name);
    go.setLayer(runtime().project().NameToLayer("RaycastGround"));
    go.transform().setPosition({center.x, center.y, 0.5f});
    go.AddComponent<engine::BoxCollider>().size = {size.x, size.y, 1};
    return go;
  }
  engine::GameObject& Obstacle(engine::Vector2 at) {
    auto& go = scene().CreateObject("Obstacle");
    go.setLayer(runtime().project().NameToLayer("Obstacle"));
    go.transform().setPosition({at.x, at.y, 0});
    go.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    return go;
  }
  /// The screen pixel that shows the ground point (x, y).
  engine::Vector2 Screen(float x, float y) const {
    engine::Vector3 s = camera->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }

  static nlohmann::json WallObject() {
    return nlohmann::json::parse(R"({
      "name": "Wall",
      "components": [
        {"type": "SplineComputer"},
        {"type": "SplineMesh", "width": 0.5},
        {"type": "SplineRenderer"},
        {"type": "MeshFilter"},
        {"type": "MeshRenderer"},
        {"type": "Rigidbody2D"},
        {"type": "Wall", "pushSpeed": 3, "pushAcceleration": 2}
      ]
    })");
  }
  /// A wall made through the factory, as the builder makes it.
  Game::Wall& NewWall() {
    auto& go = scene().container().Resolve<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>()
                   .Create(wallTemplate);
    return *go.GetComponent<Game::Wall>();
  }

  Quenvar::SDK::Signal bus;
  Storage::MemoryDocumentDB db;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  std::unique_ptr<Quenvar::Game::Wallet> wallet;
  std::unique_ptr<Game::IdleLevelGroup> levels;
  std::unique_ptr<Game::WallConsumption> consumption;
  engine::Camera* camera = nullptr;
  engine::GameObject* ground = nullptr;
  engine::Template wallTemplate{WallObject()};
};

}  // namespace wallstest
