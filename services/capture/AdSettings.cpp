/*
 * Sets an object's active state once, when a timer started at injection ends; a mode change after
 * that moment does not reach the object.
 */
#include "services/capture/AdSettings.h"

#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void AdModeVisibility::Construct(AdSettings& adSettings) {
  if (target.IsEmpty()) target = &gameObject();
  // The component may be gone when the timer ends, so the callback holds a handle and stops if it
  // yields null.
  engine::Handle<AdModeVisibility> self(this);
  AdSettings* settings = &adSettings;  // bound for the scene's life, longer than this component
  engine::rx::Observables::Timer(delaySec).Subscribe([self, settings](engine::rx::Unit) {
    AdModeVisibility* me = self.get();
    if (!me) return;
    if (engine::GameObject* go = me->target.get())
      go->SetActive(settings->AdMode() ? me->adModeVisible : me->defaultModeVisible);
  });
}

}  // namespace Quenvar::SDK
