#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows one term on the Text of its object: each time the object is
/// enabled, the text becomes the term's translation in the current
/// language, so a label follows a change of language the next time it shows.
class Localize : public Component {
 public:
  std::string term;

  /// Writes the translation now. Throws InvalidOperationException when the
  /// object has no Text.
  void Apply();

  void OnEnable() override { Apply(); }
  void Visit(FieldVisitor& v) override { Field(v, "term", term); }
};

}  // namespace engine
