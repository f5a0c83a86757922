#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "kit/effects/ParticleId.h"

namespace Quenvar::SDK {

/// The pooled effects: per row an id, the effect's template and how many
/// instances its pool holds. File form: {"type": "ParticleSettings",
/// "configs": [{"particleId", "template", "size"}]}.
class ParticleSettings : public engine::Asset {
 public:
  struct Config {
    IDS::ParticleId particleId = IDS::ParticleId::None;
    engine::AssetRef<engine::Template> template_;
    std::int32_t size = 0;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "particleId", particleId);
      engine::Field(v, "template", template_);
      engine::Field(v, "size", size, 1, 256);
    }
  };

  std::vector<Config> configs;

  const std::vector<Config>& GetConfig() const { return configs; }
  /// Also refuses an effect template that its pool could not play: the
  /// pool adds a ParticleController to a root that holds none, and that
  /// root then needs its ParticleSystem.
  void Visit(engine::FieldVisitor& v) override;
};

}  // namespace Quenvar::SDK
