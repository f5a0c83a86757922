#include "engine/anim/SpriteFlipbook.h"

#include <cmath>

#include "engine/Exceptions.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void SpriteFlipbook::Awake() {
  animator_ = GetComponentInParent<Animator>();
  renderer_ = GetComponent<SpriteRenderer>();
  parameterId_ = Animator::StringToHash(parameter);
  Show();
}

void SpriteFlipbook::Update() {
  playing_ = animator_ && animator_->GetFloat(parameterId_) > 0.5f && !frames.empty();
  if (playing_) {
    const float period = 1.f / framesPerSecond;
    time_ += Time::deltaTime();
    while (time_ >= period) {
      time_ -= period;
      frame_ = (frame_ + 1) % static_cast<int>(frames.size());
    }
  }
  Show();
}

void SpriteFlipbook::Show() {
  if (!renderer_) return;
  const AssetRef<Sprite>* shown = nullptr;
  if (!playing_ && rest)
    shown = &rest;
  else if (!frames.empty())
    shown = &frames[static_cast<std::size_t>(frame_)];
  if (shown && renderer_->sprite.get() != shown->get()) renderer_->sprite = *shown;
}

void SpriteFlipbook::Visit(FieldVisitor& v) {
  Field(v, "frames", frames);
  Field(v, "rest", rest);
  Field(v, "framesPerSecond", framesPerSecond);
  Field(v, "parameter", parameter);
  if (v.IsLoading() && !(framesPerSecond > 0.f && std::isfinite(framesPerSecond)))
    throw ArgumentException("framesPerSecond must be above 0");
}

}  // namespace engine
