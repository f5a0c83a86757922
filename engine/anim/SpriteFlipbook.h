#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;
class SpriteRenderer;

/// A frame-by-frame clip on the `SpriteRenderer` of its object, switched by
/// a float parameter of the nearest `Animator` at or above it: while the
/// parameter is 1 (above 0.5: it is set to 1 or 0) the `frames` follow one
/// another in a loop at `framesPerSecond` of the engine clock; while it is
/// 0 the clip stands: it shows `rest`, or without one holds its frame.
/// Without an animator the clip stands.
///
/// Data fields: "frames", "rest", "framesPerSecond", "parameter".
class SpriteFlipbook final : public Component {
 public:
  std::vector<AssetRef<Sprite>> frames;
  AssetRef<Sprite> rest;
  float framesPerSecond = 10;
  /// The animator's float parameter that runs the clip.
  std::string parameter = "speed";

  /// The index in `frames` the clip is at.
  int frame() const { return frame_; }
  /// Whether the clip ran in the last frame.
  bool playing() const { return playing_; }

  void Awake() override;
  void Update() override;
  void Visit(FieldVisitor& v) override;

 private:
  void Show();

  Animator* animator_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  int parameterId_ = 0;
  int frame_ = 0;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
