#pragma once
#include "engine/assets/EventList.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::Game {

/// Starts the publisher's SDK when it is created: registers its ready
/// handler first, then initializes, so a ready report made during the
/// initialization is not missed. When ready it logs "harbexsdk initialized"
/// and runs `OnSdkReady`.
class HarbexSdkInit : public engine::Component {
 public:
  /// Editor-wired calls run once the SDK is ready.
  engine::EventList OnSdkReady;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "OnSdkReady", OnSdkReady); }
  void Awake() override;

 private:
  void RxReady();
};

}  // namespace Quenvar::Game
