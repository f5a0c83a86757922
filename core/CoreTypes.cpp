#include "core/CoreTypes.h"

#include "core/common/FrameBuilderProfile.h"
#include "core/common/GoAccessRegister.h"
#include "core/common/TemplatePlacement.h"
#include "core/common/TemplatePlacementDB.h"
#include "engine/assets/TypeRegistry.h"

namespace Quenvar::SDK {

void RegisterCoreTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<GoAccessRegister>("GoAccessRegister");
  types.RegisterComponent<TemplatePlacement>("TemplatePlacement");
  types.RegisterAsset<TemplatePlacementDB>("TemplatePlacementDB");
  types.RegisterAsset<::Quenvar::Game::FrameBuilderProfile>("FrameBuilderProfile");
}

}  // namespace Quenvar::SDK
