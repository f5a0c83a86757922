#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class SplineComputer;

/// Base of the outputs that follow a spline. While enabled it is attached
/// to `spline` (by default the `SplineComputer` on its own object) and
/// `Build` runs at once and after every `SplineComputer::Rebuild`.
class SplineUser : public Component {
 public:
  /// The followed spline; empty means the one on this object.
  Handle<SplineComputer> spline;

  void Visit(FieldVisitor& v) override;
  /// Attaches and builds. Throws InvalidOperationException when there is no
  /// spline to follow.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Called with the freshly rebuilt spline; must not edit or rebuild it.
  virtual void Build(const SplineComputer& source) = 0;

 private:
  friend class SplineComputer;
  Handle<SplineComputer> attached_;
};

}  // namespace engine
