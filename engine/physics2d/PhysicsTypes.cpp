#include "engine/physics2d/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.RegisterComponent<Rigidbody2D>("Rigidbody2D");
  types.RegisterComponent<CircleCollider2D>("CircleCollider2D");
  types.RegisterComponent<BoxCollider2D>("BoxCollider2D");
  types.RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
  types.RegisterComponent<BoxCollider>("BoxCollider");
  types.RegisterComponent<SphereCollider>("SphereCollider");
}

}  // namespace engine
