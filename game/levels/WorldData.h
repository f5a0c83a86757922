#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/AbstractLevelData.h"
#include "core/common/AbstractLevelListLoop.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/math/Math.h"
#include "engine/rx/Observable.h"
#include "game/spawning/SpawnerInsectProfile.h"
#include "game/spawning/SpawnerSequence.h"

namespace Quenvar::SDK {
class ISignal;
}

namespace Quenvar::Game {

/// One world: its layout template, spawn schedule and insect profile.
class WorldData : public engine::Asset {
 public:
  std::int32_t id = 0;
  engine::AssetRef<engine::Template> template_;
  engine::AssetRef<::Quenvar::Game::SpawnerSequence> spawnerSequence;
  engine::AssetRef<::Quenvar::Game::SpawnerInsectProfile> spawnerInsectProfile;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "id", id);
    engine::Field(v, "template", template_);
    engine::Field(v, "spawnerSequence", spawnerSequence);
    engine::Field(v, "spawnerInsectProfile", spawnerInsectProfile);
  }
  std::int32_t Id() const { return id; }
  const engine::AssetRef<engine::Template>& Template() const { return template_; }
  const engine::AssetRef<::Quenvar::Game::SpawnerSequence>& SpawnerSequence() const { return spawnerSequence; }
  const engine::AssetRef<::Quenvar::Game::SpawnerInsectProfile>& SpawnerInsectProfile() const {
    return spawnerInsectProfile;
  }

  /// Throws engine::AssetLoadException (file, field, reason) when the world
  /// could not be played through: it lacks its template, schedule or insect
  /// profile; its profile lists a type twice; or an entry of its schedule
  /// names an insect type the profile gives no template, a spawn line that
  /// no `SpawnerLine` of the template has, or any line in a template with
  /// none. Such entries would wait, or spawn nothing, in the middle of the
  /// level.
  void CheckPlayable() const;
};

/// The world list: `levels`, then `levelsLoop` cycled.
class WorldListLoop : public ::Quenvar::SDK::AbstractLevelListLoop<WorldData> {
 public:
  /// Refuses a list that holds no world, names no world in an entry, or
  /// holds a world that fails `WorldData::CheckPlayable`, by throwing
  /// engine::AssetLoadException. Run when the settings load, so a bad world
  /// stops the start-up instead of a level.
  void CheckWorlds() const;
};

/// The bus channels of a world change carry shared assets; empty until the
/// first world.
using WorldDataRef = std::shared_ptr<WorldData>;
using SpawnerSequenceRef = std::shared_ptr<SpawnerSequence>;
using SpawnerInsectProfileRef = std::shared_ptr<SpawnerInsectProfile>;

/// The steps of a world change; 0 means none yet.
enum class LoadingStep : std::int32_t { RemoveOld = 1, PrepareNewState = 2, LoadTemplate = 3, Finish = 4 };

enum class LoadingScreen : std::int32_t { None = 0, Short = 1 };

struct LoadingStepExtension {
  /// The stream cut off (completed) at the next `PrepareNewState` on the bus.
  template <class T>
  static engine::rx::Observable<T> TakeUntilRemoveOld(engine::rx::Observable<T> stream, ::Quenvar::SDK::ISignal& signal);
};

/// A level that carries no data of its own.
class SimpleLevel : public ::Quenvar::SDK::AbstractLevelData {};

/// A coloured shape of grid cells written as digit text.
struct LevelSnakeData {
  struct SnakeBodyOrder {
    std::int32_t order = 0;
    engine::Vector2Int pos{0, 0};
  };
  std::int32_t colorId = 0;
  engine::Vector2Int position{0, 0};
  std::string data;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "colorId", colorId);
    engine::Field(v, "position", position);
    engine::Field(v, "data", data);
  }
  std::int32_t ColorId() const { return colorId; }
  std::vector<engine::Vector2Int> Path() const { return GetPath(); }
  /// Cells by digit, highest first (later-read first among equals); the
  /// text's first line is the top row, its last at `position.y`.
  std::vector<engine::Vector2Int> GetPath() const;
};

}  // namespace Quenvar::Game

#include "core/signal/ISignal.h"

namespace Quenvar::Game {

template <class T>
engine::rx::Observable<T> LoadingStepExtension::TakeUntilRemoveOld(engine::rx::Observable<T> stream,
                                                                 ::Quenvar::SDK::ISignal& signal) {
  return stream.TakeUntil(
      signal.GetObservable<LoadingStep>().Where([](LoadingStep s) { return s == LoadingStep::PrepareNewState; }));
}

}  // namespace Quenvar::Game
