#pragma once
#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/effects/ISubParticle.h"

namespace Quenvar::SDK {

/// A recolourable, re-skinnable part of an effect. At its creation it takes
/// the particle renderers it drives: those below it (inactive included,
/// its own first) when `withChildren` is set, then its own renderer; the
/// colour reaches the systems of those renderers only when its own object
/// has a renderer. With `withChildren` and an own renderer, that renderer is
/// driven twice, which changes nothing.
class SubParticle : public engine::Component, public ISubParticle {
 public:
  IDS::ParticleSubId id = IDS::ParticleSubId::None;
  bool withChildren = false;

  IDS::ParticleSubId Id() const override { return id; }
  /// Sets the shared material of every driven renderer.
  void setMaterial(std::shared_ptr<engine::Material> material) override;
  /// Stores the colour and makes it the start colour of every reached system.
  void setMainColor(engine::Color color) override;
  /// The shared material of the first driven renderer; throws
  /// IndexOutOfRangeException when it drives none.
  std::shared_ptr<engine::Material> material();
  /// The colour set last (clear until one is set).
  engine::Color mainColor() const { return _color; }

  void Awake() override;
  void Visit(engine::FieldVisitor& v) override;

 private:
  // Also on first use, for a part whose object has never been active.
  void Gather();

  bool _gathered = false;
  std::vector<engine::Handle<engine::ParticleSystemRenderer>> _children;
  std::vector<engine::Handle<engine::ParticleSystem>> _main;
  engine::Color _color = engine::Color::Clear();
};

}  // namespace Quenvar::SDK
