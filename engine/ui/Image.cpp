#include "engine/ui/Image.h"

#include "engine/scene/Transform.h"

namespace engine::ui {

void Image::SetNativeSize() {
  const Sprite* s = sprite.get();
  if (!s) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform()))
    rt->sizeDelta = {static_cast<float>(s->width()), static_cast<float>(s->height())};
}

}  // namespace engine::ui
