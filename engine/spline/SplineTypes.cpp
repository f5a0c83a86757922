/*
 * Ties each spline component class to a string name that is separate from the C++ identifier, so
 * renaming a class leaves it unchanged.
 */
#include "engine/spline/SplineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineRenderer.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& types) {
  types.RegisterComponent<SplineComputer>("SplineComputer");
  types.RegisterComponent<SplineMesh>("SplineMesh");
  types.RegisterComponent<SplineRenderer>("SplineRenderer");
}

}  // namespace engine
