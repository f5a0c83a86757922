#include "services/ServicesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/analytics/HarbexSdkInit.h"

namespace Quenvar::SDK {

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<::Quenvar::Game::HarbexSdkInit>("HarbexSdkInit");
}

}  // namespace Quenvar::SDK
