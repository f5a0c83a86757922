#pragma once

namespace engine {

class TypeRegistry;

/// Registers the path-finding components under the names data files use:
/// "PathFinder" and "PathAgent".
void RegisterNavTypes(TypeRegistry& types);

}  // namespace engine
