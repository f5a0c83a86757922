#pragma once
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"

namespace engine {

/// Darkens the screen toward `color` from the edges in: nothing at the
/// centre, the most in the corners.
struct Vignette {
  /// Strength in [0, 1] (values outside are clamped when drawn); 0 draws nothing.
  float intensity = 0;
  /// The colour the edges fade to; its alpha scales the strength.
  Color color{0, 0, 0, 1};

  void Visit(FieldVisitor& v) {
    Field(v, "intensity", intensity);
    Field(v, "color", color);
  }
};

/// The post-processing effects of a camera (`Camera::postProcessProfile`).
/// Components may change an effect's values at run time; everyone holding
/// the asset sees the change, and the render system draws it from the next
/// frame on.
class PostProcessProfile : public Asset {
 public:
  /// Present only when the file has a "vignette" record.
  std::optional<Vignette> vignette;

  void Visit(FieldVisitor& v) override {
    if (v.IsLoading()) {
      Vignette loaded;
      if (v.BeginStruct("vignette")) {
        loaded.Visit(v);
        v.EndStruct();
        vignette = loaded;
      }
    } else if (vignette) {
      Field(v, "vignette", *vignette);
    }
  }
};

/// The strength of a vignette at viewport point (u, v) in [0, 1]²: 0 up to
/// 30 % of the way from the centre to a corner, then rising smoothly to the
/// clamped intensity times the colour's alpha in the corners.
float VignetteStrength(const Vignette& vignette, float u, float v);

}  // namespace engine
