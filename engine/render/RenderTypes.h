#pragma once

namespace engine {

class TypeRegistry;

/// Registers the rendering components ("Camera", "MeshFilter",
/// "MeshRenderer", "SpriteRenderer", "LineRenderer", "ParticleSystem",
/// "ParticleSystemRenderer") and assets ("Material", "Sprite") under their
/// names for the data files.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
