#pragma once
#include <memory>
#include <vector>

#include "core/common/ICircularPoolItem.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/effects/ISubParticle.h"

namespace engine {
class Material;
}

namespace Quenvar::SDK {

/// The controller of one pooled effect instance: the particle system on its
/// own object (with the systems below it) and the sub-particles below it.
/// The pool clears and hides the instance each time it hands it out; `Place`
/// shows it again, and it stays active after its particles die.
class ParticleController : public engine::Component, public CircularPool::ICircularPoolItem {
 public:
  using RequiredComponents = engine::Requires<engine::ParticleSystem>;
  /// Added to every placement point.
  engine::Vector3 positionOffset{0, 0, 0};
  /// Euler degrees of the instance's local rotation, set at its creation.
  engine::Vector3 localRotation{0, 0, 0};

  /// Moves the instance to `mainWorldPosition` + `positionOffset`, plays its
  /// systems and activates it. Throws NullReferenceException when its own
  /// object has no particle system (as does every other operation that plays
  /// or clears).
  void Place(engine::Vector3 mainWorldPosition);
  /// Plays the systems, nothing else.
  void Run();
  /// The material, or start colour, of every sub-particle of that id.
  void SetMaterial(IDS::ParticleSubId id, std::shared_ptr<engine::Material> material);
  void SetColor(IDS::ParticleSubId id, engine::Color color);
  engine::Transform& Tr();

  /// Both clear every particle of the systems and deactivate the instance.
  void CircularInit() override;
  void CircularReset() override;
  engine::GameObject& gameObject() const override { return Component::gameObject(); }

  void Awake() override;
  void Visit(engine::FieldVisitor& v) override;

 private:
  struct SubRef {
    engine::Handle<engine::Component> owner;
    ISubParticle* sub;
  };
  // Also on first use, for an instance whose object has never been active.
  void Gather();
  engine::ParticleSystem& System();
  ISubParticle& Live(const SubRef& s);
  void ClearAndHide();

  bool _gathered = false;
  engine::Handle<engine::ParticleSystem> _ps;
  engine::Transform* _tr = nullptr;
  std::vector<SubRef> _subjectParticles;
};

}  // namespace Quenvar::SDK
