#include "engine/nav/NavTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathFinder.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& types) {
  types.RegisterComponent<PathFinder>("PathFinder");
  types.RegisterComponent<PathAgent>("PathAgent");
}

}  // namespace engine
