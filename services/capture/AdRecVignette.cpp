/*
 * Keeps a pointer into the profile's own vignette, so each tween update writes to the profile
 * object itself rather than to a copy held by the component.
 */
#include "services/capture/AdRecVignette.h"

#include "engine/tween/Tween.h"

namespace Quenvar::SDK {

void AdRecVignette::Awake() {
  engine::PostProcessProfile* p = profile.get();
  if (!p || !p->vignette) return;
  vignette = &*p->vignette;
  vignette->intensity = 0;
  vignette->color = color;
}

void AdRecVignette::Run(float duration) {
  if (!vignette) return;
  engine::EaseFunction ease = UITweenScaleFunctionConversion::Apply(scaleFunction);
  engine::Vignette* target = vignette;
  auto write = [target](float value) { target->intensity = value; };
  engine::TweenFloat(0, intensity, duration / 2).SetEase(ease).SetOwner(*this).OnUpdate(write);
  // With `duration` 1 the rise ends at 0.5 s, just as this fall begins.
  engine::TweenFloat(intensity, 0, duration / 2).SetDelay(0.5f).SetEase(ease).SetOwner(*this).OnUpdate(write);
}

}  // namespace Quenvar::SDK
