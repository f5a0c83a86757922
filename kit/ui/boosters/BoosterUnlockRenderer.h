#pragma once
#include <vector>

#include "core/common/Level.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace engine {
class GameObject;
}

namespace Quenvar::Game {

/// Names a booster for its object and those below, and shows `locked`
/// while the current level is below the booster's `levelUnlock`, `unlocked`
/// from then on.
class BoosterUnlockRenderer : public engine::Component, public IBoosterNameAccess {
 public:
  ::Quenvar::IDS::BoosterName name = ::Quenvar::IDS::BoosterName::None;
  std::vector<engine::Handle<engine::GameObject>> locked;
  std::vector<engine::Handle<engine::GameObject>> unlocked;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "name", name);
    engine::Field(v, "locked", locked);
    engine::Field(v, "unlocked", unlocked);
  }
  /// Follows the Level channel and the booster until destroyed.
  void Construct(IBoosterState& state, ::Quenvar::SDK::ISignal& signal);
  ::Quenvar::IDS::BoosterName GetBoosterName() override { return name; }

 private:
  void Render();

  IBoosterState* _state = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::Level>* _levelDispatcher = nullptr;
};

}  // namespace Quenvar::Game
