#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quenvar::SDK {

/// Names the services' components for data files.
void RegisterServicesTypes(engine::TypeRegistry& types);

}  // namespace Quenvar::SDK
