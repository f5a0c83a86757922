#pragma once

namespace engine {

class TypeRegistry;

/// Registers the 2D physics and 3D query components under the names data
/// files use: "Rigidbody2D", "CircleCollider2D", "BoxCollider2D",
/// "EdgeCollider2D", "BoxCollider" and "SphereCollider".
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
