/*
 * Joins a component to a spline on enabling and takes it off again on disabling.
 */
#include "engine/spline/SplineUser.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

void SplineUser::Visit(FieldVisitor& v) { Field(v, "spline", spline); }

void SplineUser::OnEnable() {
  SplineComputer* source = spline.get();
  if (!source) source = GetComponent<SplineComputer>();
  if (!source)
    throw InvalidOperationException("'" + gameObject().name() + "' has no SplineComputer to follow");
  // Kept apart from `spline`, which can be reassigned while enabled: OnDisable must leave the
  // computer that was actually joined.
  attached_ = Handle<SplineComputer>(source);
  source->AddUser(*this);
  Build(*source);
}

void SplineUser::OnDisable() {
  if (SplineComputer* source = attached_.get()) source->RemoveUser(*this);
  attached_.Reset();
}

}  // namespace engine
