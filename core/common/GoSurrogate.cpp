#include "core/common/GoSurrogate.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::Game {

GoSurrogate::GoSurrogate() : _go(engine::GameObject::Create("===GoSurrogate===")) {}

engine::GameObject* GoSurrogate::Go() const { return _go.get(); }

}  // namespace Quenvar::Game
