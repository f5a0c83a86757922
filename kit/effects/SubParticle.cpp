/*
 * Pushes one material and one start colour to a set of particle renderers collected once from the
 * object's hierarchy. Awake, the setters and the material getter all go through the same
 * collecting step, so whichever runs first fixes the set and later calls reuse it. Renderers added
 * afterwards are not picked up.
 */
#include "kit/effects/SubParticle.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void SubParticle::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "id", id);
  engine::Field(v, "withChildren", withChildren);
}

void SubParticle::Awake() { Gather(); }

void SubParticle::Gather() {
  if (_gathered) return;
  _gathered = true;
  std::vector<engine::ParticleSystemRenderer*> candidates;
  if (withChildren) candidates = GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
  auto* own = GetComponent<engine::ParticleSystemRenderer>();
  for (auto* r : candidates) _children.emplace_back(r);
  // Leaves _main empty, so a colour is stored but reaches no system, while materials still reach
  // the renderers below.
  if (!own) return;
  _children.emplace_back(own);
  for (auto& r : _children) _main.emplace_back(r->GetComponent<engine::ParticleSystem>());
}

void SubParticle::setMaterial(std::shared_ptr<engine::Material> material) {
  Gather();
  for (auto& r : _children) r->setSharedMaterial(material);
}

void SubParticle::setMainColor(engine::Color color) {
  Gather();
  _color = color;
  // A renderer without a system on its object has no start colour to take.
  for (auto& ps : _main)
    if (!ps.IsEmpty()) ps->main.startColor = color;
}

std::shared_ptr<engine::Material> SubParticle::material() {
  Gather();
  if (_children.empty())
    throw engine::IndexOutOfRangeException("SubParticle on " + gameObject().name() + " drives no renderer");
  return _children.front()->sharedMaterial();
}

}  // namespace Quenvar::SDK
