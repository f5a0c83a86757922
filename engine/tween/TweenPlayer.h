#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A timeline of transform tracks that plays while enabled, on the engine
/// clock: `normalizedTime` runs from 0 to 1 over `duration` (looping when
/// `loop`), and each track sets its value from `from` to `to` linearly.
class TweenPlayer : public Component {
 public:
  enum class Property : std::int32_t { LocalPosition = 0, LocalScale = 1, LocalEuler = 2 };
  struct Track {
    Property property = Property::LocalPosition;
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    void Visit(FieldVisitor& v) {
      Field(v, "property", property);
      Field(v, "from", from);
      Field(v, "to", to);
    }
  };

  float duration = 1;
  bool loop = false;
  /// Applies the pose at `normalizedTime` when enabled, before the first step.
  bool sampleOnCreation = true;
  float normalizedTime = 0;
  std::vector<Track> tracks;

  void Visit(FieldVisitor& v) override {
    Field(v, "duration", duration);
    Field(v, "loop", loop);
    Field(v, "sampleOnCreation", sampleOnCreation);
    Field(v, "tracks", tracks);
  }
  void OnEnable() override;
  void Update() override;
  /// Sets every track to its value at progress t (clamped to [0, 1]).
  void Sample(float t);
};

}  // namespace engine
