/*
 * Places, plays, re-skins and hides one pooled effect instance. The operations other than `Visit`
 * go through `Gather`, directly or by way of `System`, so they work whether or not `Awake` has
 * run. The pool's two callbacks do the same thing, leaving the instance cleared and inactive until
 * `Place` shows it.
 */
#include "kit/effects/ParticleController.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void ParticleController::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "positionOffset", positionOffset);
  engine::Field(v, "localRotation", localRotation);
}

void ParticleController::Awake() { Gather(); }

void ParticleController::Gather() {
  if (_gathered) return;
  // The search runs once: sub-particles added to the hierarchy later are not picked up.
  _gathered = true;
  _ps = GetComponent<engine::ParticleSystem>();
  _tr = &transform();
  for (ISubParticle* sub : GetComponentsInChildren<ISubParticle>(true))
    _subjectParticles.push_back({dynamic_cast<engine::Component*>(sub), sub});
  _tr->setLocalRotation(engine::math::Euler(localRotation));
}

engine::ParticleSystem& ParticleController::System() {
  Gather();
  if (engine::ParticleSystem* ps = _ps.get()) return *ps;
  throw engine::NullReferenceException("ParticleController on " + gameObject().name() +
                                       " has no ParticleSystem on its object");
}

ISubParticle& ParticleController::Live(const SubRef& s) {
  // The raw `sub` pointer would dangle after destruction, so the handle is tested first. Callers
  // do this before comparing ids, so a destroyed part throws even when another id was asked for.
  if (!s.owner)
    throw engine::NullReferenceException("a sub-particle of " + gameObject().name() + " was destroyed");
  return *s.sub;
}

void ParticleController::Place(engine::Vector3 mainWorldPosition) {
  // Fetched first so that a missing particle system throws before the instance is moved or
  // activated.
  engine::ParticleSystem& ps = System();
  _tr->setPosition(mainWorldPosition + positionOffset);
  ps.Play(true);
  gameObject().SetActive(true);
}

void ParticleController::Run() { System().Play(true); }

void ParticleController::SetMaterial(IDS::ParticleSubId id, std::shared_ptr<engine::Material> material) {
  Gather();
  for (SubRef& s : _subjectParticles)
    if (Live(s).Id() == id) s.sub->setMaterial(material);
}

void ParticleController::SetColor(IDS::ParticleSubId id, engine::Color color) {
  Gather();
  for (SubRef& s : _subjectParticles)
    if (Live(s).Id() == id) s.sub->setMainColor(color);
}

engine::Transform& ParticleController::Tr() {
  Gather();
  return *_tr;
}

void ParticleController::ClearAndHide() {
  System().Clear(true);
  gameObject().SetActive(false);
}

void ParticleController::CircularInit() { ClearAndHide(); }
void ParticleController::CircularReset() { ClearAndHide(); }

}  // namespace Quenvar::SDK
