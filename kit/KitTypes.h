#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quenvar::SDK {

/// Registers the kit's components and assets under their file names.
void RegisterKitTypes(engine::TypeRegistry& types);

}  // namespace Quenvar::SDK
