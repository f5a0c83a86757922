#include "kit/ui/boosters/UIBoosterUseIndicator.h"

#include <limits>

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Game {

void UIBoosterUseIndicator::Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                                      IBoosterState& boosterState) {
  _daoUsed = std::make_unique<::Quenvar::SDK::Dao<std::int32_t>>(documentDB, daoKey, 0, 0,
                                                                 std::numeric_limits<std::int32_t>::max());
  UpdateVisibility();
  engine::AddTo(boosterState.ObservableUse().Subscribe([this](::Quenvar::IDS::BoosterName used) {
    if (used != name) return;
    const std::int32_t count = _daoUsed->Value();
    if (count < std::numeric_limits<std::int32_t>::max()) _daoUsed->Value(count + 1);
    UpdateVisibility();
  }),
                *this);
}

void UIBoosterUseIndicator::UpdateVisibility() {
  gameObject().SetActive(_daoUsed->Value() < visibleUntilUse);
}

}  // namespace Quenvar::Game
