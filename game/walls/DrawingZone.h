#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Quenvar::Game {

enum class DrawingZoneType : std::int32_t { Regular = 0, Double = 2, Triple = 3 };

}  // namespace Quenvar::Game

template <>
struct engine::EnumValues<::Quenvar::Game::DrawingZoneType> {
  static constexpr ::Quenvar::Game::DrawingZoneType values[] = {::Quenvar::Game::DrawingZoneType::Regular,
                                                                ::Quenvar::Game::DrawingZoneType::Double,
                                                                ::Quenvar::Game::DrawingZoneType::Triple};
};

namespace Quenvar::Game {

/// The colour, push multiplier and material cost of each drawing-zone type.
class DrawingZoneProfile : public engine::Asset {
 public:
  struct Config {
    DrawingZoneType type = DrawingZoneType::Regular;
    engine::Color color{0, 0, 0, 0};
    float multiplier = 0;
    float cost = 0;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "type", type);
      engine::Field(v, "color", color);
      engine::Field(v, "multiplier", multiplier, 0.f, 100.f);
      engine::Field(v, "cost", cost, 0.f, 1000000.f);
    }
  };
  std::vector<Config> configs;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "configs", configs, 16);
    engine::Require(v, "configs", !configs.empty(), "a drawing-zone profile needs at least one configuration");
  }
  /// The first configuration of the type (true), else the first one (false).
  /// Throws IndexOutOfRangeException for a profile without configurations.
  bool Get(DrawingZoneType type, Config& config) const;
};

/// A piece of drawable ground: its values come from the profile by type,
/// and its sprites take the zone colour.
class DrawingZone : public engine::Component {
 public:
  using Type = DrawingZoneType;
  struct SpriteConfig {
    float alpha = 1;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "alpha", alpha);
      engine::Field(v, "spriteRenderer", spriteRenderer);
    }
  };

  Type type = Type::Regular;
  engine::AssetRef<DrawingZoneProfile> profile;
  std::vector<SpriteConfig> sprites;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "zoneType", type);  // "type" names the component
    engine::Field(v, "profile", profile);
    engine::Field(v, "sprites", sprites);
  }
  void Start() override;
  void UpdateColor();
  float GetMultiplier() const { return _selecetedConfig.multiplier; }
  float GetCost() const { return _selecetedConfig.cost; }
  engine::Color GetColor() const { return _selecetedConfig.color; }

 private:
  DrawingZoneProfile::Config _selecetedConfig;
};

}  // namespace Quenvar::Game
