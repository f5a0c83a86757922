/*
 * Collects the trigger receivers of the loaded scenes and feeds them from a start timer, from key
 * presses and from direct calls to BroadcastTrigger. OnEnable fills _entries and starts the timer,
 * which later sends the start triggers and opens the key commands that Update polls.
 * AdRecBroadcastTrigger looks up a director in Start and calls it in Run.
 */
#include "services/capture/AdRecHelpBrain.h"

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Quenvar::Sdk {

void AdRecHelpBrain::OnEnable() {
  _entries.clear();
  for (const std::unique_ptr<engine::Scene>& scene : engine::Runtime::Current().scenes())
    for (engine::GameObject* go : scene->AllObjectsInHierarchyOrder())
      for (const std::unique_ptr<engine::Component>& c : go->components())
        if (c->IsAlive())
          if (auto* entry = dynamic_cast<IAdRecEntry*>(c.get())) _entries.push_back({c.get(), entry});
  // Ends with the object only: a timer of an earlier enabling still fires.
  engine::AddTo(
      engine::rx::Observables::Timer(delayStart).Subscribe([this](engine::rx::Unit) { SendStartTriggers(); }),
      *this);
}

void AdRecHelpBrain::SendStartTriggers() {
  // Set before the loop, so keys work even if an entry throws. Nothing clears it: after a later
  // enabling, keys act without waiting for delayStart.
  _enableKeyCommand = true;
  // By index: an entry may re-enable the director, which collects again.
  for (std::size_t i = 0; i < _entries.size(); ++i)
    for (const std::string& trigger : startCommands) {
      // Checked per trigger, because the previous StartTrigger may have left a shorter list.
      if (i >= _entries.size()) return;
      // The raw entry pointer is valid only while the component lives, so the handle is tested
      // before each call.
      if (_entries[i].component) _entries[i].entry->StartTrigger(trigger);
    }
}

void AdRecHelpBrain::Update() {
  if (!_enableKeyCommand) return;
  const engine::InputSystem& input = engine::Runtime::Current().input();
  // Commands that share a key all broadcast, in list order.
  for (const AdRecCommand& command : keyCommands)
    if (input.GetKeyDown(command.KeyCode)) BroadcastTrigger(command.trigger);
}

void AdRecHelpBrain::BroadcastTrigger(const std::string& trigger) {
  // Does not look at _enableKeyCommand, so direct calls get through before the start triggers.
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].component) _entries[i].entry->KeyTrigger(trigger);
}

void AdRecBroadcastTrigger::Start() {
  for (const std::unique_ptr<engine::Scene>& scene : engine::Runtime::Current().scenes())
    for (engine::GameObject* go : scene->AllObjectsInHierarchyOrder())
      if (go->activeInHierarchy())
        if (auto* brain = go->GetComponent<AdRecHelpBrain>()) {
          _brain = brain;
          return;
        }
  throw engine::InvalidOperationException("Assertion failure: no AdRecHelpBrain in the scene");
}

void AdRecBroadcastTrigger::Run() { _brain->BroadcastTrigger(triggerKey); }

}  // namespace Quenvar::Sdk
