#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quenvar::Game {

/// Registers every component and asset class that the game's data files
/// may name, from every layer.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace Quenvar::Game
