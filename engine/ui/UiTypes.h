#pragma once

namespace engine {
class TypeRegistry;
}

namespace engine::ui {

/// Registers the UI toolkit's components under their file names.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine::ui
