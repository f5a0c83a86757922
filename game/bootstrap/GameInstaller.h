#pragma once
#include <memory>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/inject/MonoInstaller.h"

namespace Quenvar::Sdk::Common {
/// A service that can be detached from the platform input.
class IClear {
 public:
  virtual ~IClear() = default;
  virtual void Clear() = 0;
};
}  // namespace Quenvar::Sdk::Common

namespace Quenvar::Game {

/// The composition root of the game scene: binds every service in one
/// fixed order when the scene starts, before any component is injected.
class GameInstaller : public engine::inject::MonoInstaller {
 public:
  void Visit(engine::FieldVisitor& v) override;
  void InstallBindings(engine::inject::Container& container) override;

  /// Clears every input service bound so far, then empties the list.
  static void ReloadScriptDomainReset();
  /// The clearable input services of the process, in binding order.
  static std::vector<Quenvar::Sdk::Common::IClear*>& ClearList();
};

}  // namespace Quenvar::Game
