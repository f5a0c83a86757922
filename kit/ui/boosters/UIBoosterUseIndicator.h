#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace Quenvar::Game {

/// A first-use hint: its object shows while the uses of its booster,
/// counted under `daoKey`, stay below `visibleUntilUse`. The use stream
/// replays its latest use at injection, so a hint made after its
/// booster's latest use counts that use once more.
class UIBoosterUseIndicator : public engine::Component {
 public:
  ::Quenvar::IDS::BoosterName name = ::Quenvar::IDS::BoosterName::None;
  std::string daoKey;
  std::int32_t visibleUntilUse = 1;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "name", name);
    engine::Field(v, "daoKey", daoKey);
    engine::Field(v, "visibleUntilUse", visibleUntilUse);
  }
  /// Shows or hides its object and follows the uses until destroyed.
  void Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, IBoosterState& boosterState);

 private:
  void UpdateVisibility();

  std::unique_ptr<::Quenvar::SDK::Dao<std::int32_t>> _daoUsed;
};

}  // namespace Quenvar::Game
