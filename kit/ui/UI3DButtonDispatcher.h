#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"

namespace Quenvar::Game {

/// A 3-D button of the scene (no implementer in this game).
class UI3DButtonDispatcher {
 public:
  virtual ~UI3DButtonDispatcher() = default;
  virtual void Dispatch() = 0;
  virtual void PressEffect() = 0;
  virtual bool IsActiveButton() const = 0;
  virtual void IsActiveButton(bool active) = 0;
};

}  // namespace Quenvar::Game

namespace Quenvar::SDK {

/// A holder of extra sprites (no implementer in this game).
class IUISpritesRef {
 public:
  virtual ~IUISpritesRef() = default;
  virtual const std::vector<engine::AssetRef<engine::Sprite>>& OtherSprites() const = 0;
};

}  // namespace Quenvar::SDK
