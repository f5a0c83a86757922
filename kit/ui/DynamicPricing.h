#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"

namespace Quenvar::SDK {

/// A price ladder and the document key of the player's step on it.
struct DynamicPricingData {
  std::string daoKey;
  std::vector<std::int32_t> prices;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "daoKey", daoKey);
    engine::Field(v, "prices", prices);
  }
};

/// A price that rises along a ladder.
class IDynamicPricing {
 public:
  virtual ~IDynamicPricing() = default;
  /// The current price.
  virtual std::int32_t Value() = 0;
  /// One step up the ladder.
  virtual void NextPrice() = 0;
};

/// A ladder whose step persists as a 32-bit integer under `daoKey` (default
/// 0). Past the last step the last price holds. Reading the price throws
/// engine::IndexOutOfRangeException for an empty ladder or a negative step.
class DynamicPricing final : public IDynamicPricing {
 public:
  DynamicPricing(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, DynamicPricingData data);

  std::int32_t Value() override;
  /// Stores the step + 1 without bound (saturating at the 32-bit maximum).
  void NextPrice() override;

  /// The price of `step` on `prices`: the last one past the end. Throws as `Value`.
  static std::int32_t PriceAt(const std::vector<std::int32_t>& prices, std::int32_t step);

 private:
  Dao<std::int32_t> _dao;
  std::vector<std::int32_t> _prices;
};

}  // namespace Quenvar::SDK
