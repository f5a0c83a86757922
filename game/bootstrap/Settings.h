#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "game/levels/WorldData.h"
#include "game/progression/IdleLevelConfig.h"
#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

/// A pool's template and size.
struct PoolConfig {
  engine::AssetRef<engine::Template> template_;
  std::int32_t size = 0;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "template", template_);
    engine::Field(v, "size", size, 1, 256);
  }
};

/// The game's configuration asset; the code only reads it.
class Settings : public engine::Asset {
 public:
  /// The world list.
  engine::AssetRef<WorldListLoop> list;
  /// One row per upgrade track.
  std::vector<::Quenvar::Game::IdleLevelConfig> IdleLevelConfig;
  /// A cost curve no code reads.
  IdleMathExpo unlockCost;
  /// Coins per destroyed insect as a function of the level.
  IdleMathExpo reward;
  /// Wall material given at the start of every level.
  std::int32_t hammerStartAmount = 0;
  /// A pool of blood effects no code reads.
  PoolConfig poolFxBlood;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "list", list);
    // Every world the game can reach is checked here, at start-up.
    if (v.IsLoading() && list) list->CheckWorlds();
    engine::Field(v, "IdleLevelConfig", IdleLevelConfig, 16);
    for (std::size_t i = 0; i < IdleLevelConfig.size(); ++i)
      for (std::size_t k = 0; k < i; ++k)
        engine::Require(v, ("/IdleLevelConfig/" + std::to_string(i) + "/id").c_str(),
                        IdleLevelConfig[i].id != IdleLevelConfig[k].id,
                        "upgrade track " + std::to_string(static_cast<int>(IdleLevelConfig[i].id)) +
                            " listed twice");
    engine::Field(v, "unlockCost", unlockCost);
    engine::Field(v, "reward", reward);
    engine::Field(v, "hammerStartAmount", hammerStartAmount, 0, 1000000);
    engine::Field(v, "poolFxBlood", poolFxBlood);
  }
};

}  // namespace Quenvar::Game
