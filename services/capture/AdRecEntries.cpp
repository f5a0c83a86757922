/*
 * Carries out what scene objects do when the recording director sends them a trigger text. Start
 * and key triggers both end in an entry's OnTrigger, which acts only when the text matches its own
 * settings. Entries that need another object look it up with ResolveGoNames at the moment of the
 * trigger, so that object may appear long after loading.
 */
#include "services/capture/AdRecEntries.h"

#include <memory>

#include "engine/loop/Runtime.h"
#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Quenvar::Sdk {

engine::GameObject* ResolveGoNames(const std::vector<std::string>& goNames) {
  if (goNames.empty()) return nullptr;
  engine::GameObject* found = nullptr;
  for (const std::unique_ptr<engine::Scene>& scene : engine::Runtime::Current().scenes()) {
    for (engine::GameObject* go : scene->AllObjectsInHierarchyOrder())
      if (go->activeInHierarchy() && go->name() == goNames[0]) {
        found = go;
        break;
      }
    // The inner break leaves only the current scene's objects; this one keeps a later scene from
    // replacing the first match.
    if (found) break;
  }
  // Each step commits to its first match and never goes back: for {"Canvas", "Panel"}, a first
  // Canvas without a Panel gives null even if a second Canvas has one. A name may match at any
  // depth, so levels can be left out of the path.
  for (std::size_t i = 1; found && i < goNames.size(); ++i) {
    engine::GameObject* next = nullptr;
    // The object itself comes first, as in a search of its whole subtree.
    for (engine::Transform* t : found->GetComponentsInChildren<engine::Transform>())
      if (t->gameObject().name() == goNames[i]) {
        next = &t->gameObject();
        break;
      }
    found = next;
  }
  return found;
}

void AdRecAnimatorTrigger::Awake() { _animator = GetComponent<engine::Animator>(); }

void AdRecAnimatorTrigger::OnTrigger(const std::string& trigger) {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  // Does not stop at the first match, so several commands with the same recTrigger all fire.
  for (const TriggerCommand& command : commands)
    if (command.recTrigger == trigger) animator->SetTrigger(command.animatorTrigger);
}

// A new timer does not extend an earlier one. With hideDelay 1 and triggers at 0 s and 0.6 s, the
// object hides at 1 s, not at 1.6 s.
void AdRecGoShow::HideLater() {
  // Each call runs its own timer; a destroyed object is left alone.
  engine::Handle<engine::GameObject> self(gameObject());
  engine::rx::Observables::Timer(hideDelay).Subscribe([self](engine::rx::Unit) {
    if (engine::GameObject* go = self.get()) go->SetActive(false);
  });
}

void AdRecGoShow::OnTrigger(const std::string& t) {
  if (t != trigger) return;
  gameObject().SetActive(true);  // runs OnEnable, and so a first timer, when it was hidden
  // Needed for an object that was already active, since SetActive then runs no OnEnable to start a
  // timer.
  HideLater();
}

// When both names are equal, showing wins. A hidden object can still be shown, because the
// director collects inactive objects too.
void AdRecGoVisibility::OnTrigger(const std::string& t) {
  if (t == triggerActive)
    gameObject().SetActive(true);
  else if (t == triggerDisable)
    gameObject().SetActive(false);
}

void AdRecOpenPanel::Construct(::Quenvar::SDK::ISignal& signal) {
  _panelDispatcher = &signal.GetDispatcher<::Quenvar::IDS::UIPanelName>();
}

void AdRecOpenPanel::OnTrigger(const std::string& t) {
  // Checked before any matching, so a missing injection shows at the first trigger of any name.
  if (!_panelDispatcher)
    throw engine::NullReferenceException("AdRecOpenPanel has no bus: it was not injected");
  for (const TriggerCommand& command : commands)
    if (command.trigger == t) _panelDispatcher->Value(command.panelName);
}

void AdRecSetToParent::OnTrigger(const std::string& t) {
  if (t != trigger) return;
  engine::GameObject* parent = ResolveGoNames(goNames);
  if (!parent) return;
  transform().SetParent(&parent->transform(), true);
  // Must follow SetParent: the value is meant in the new parent's space, and keeping the world
  // pose would recompute a local position set earlier.
  transform().setLocalPosition(localPosition);
}

void AdRecSyncTr::Awake() { _tr = &transform(); }

void AdRecSyncTr::OnTrigger(const std::string& t) {
  if (t != trigger) return;
  // A failed lookup keeps the target followed so far.
  if (engine::GameObject* target = ResolveGoNames(goNames)) _target = &target->transform();
}

void AdRecSyncTr::Update() {
  // Once the target is destroyed the object stays where it last was.
  if (engine::Transform* target = _target.get()) _tr->setPosition(target->position() + offset);
}

}  // namespace Quenvar::Sdk
