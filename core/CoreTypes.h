#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quenvar::SDK {

/// Registers the core framework's components and assets under their file names.
void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace Quenvar::SDK
