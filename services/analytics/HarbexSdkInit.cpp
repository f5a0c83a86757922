#include "services/analytics/HarbexSdkInit.h"

#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/scene/AddTo.h"

namespace Quenvar::Game {

void HarbexSdkInit::Awake() {
  engine::PublisherSdk& api = engine::PublisherSdk::Api();
  // Tied to the object: an SDK that turns ready after it is gone calls nothing.
  engine::AddTo(api.AddReadyListener([this] { RxReady(); }), *this);
  api.Initialize(nullptr);
}

void HarbexSdkInit::RxReady() {
  engine::Log::Info("harbexsdk initialized");
  engine::Invoke(OnSdkReady);
}

}  // namespace Quenvar::Game
