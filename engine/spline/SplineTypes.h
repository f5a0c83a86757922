#pragma once

namespace engine {

class TypeRegistry;

/// Registers the spline package's components under their class names
/// ("SplineComputer", "SplineMesh", "SplineRenderer").
void RegisterSplineTypes(TypeRegistry& types);

}  // namespace engine
