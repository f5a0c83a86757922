#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"
#include "kit/ui/UIButton.h"

namespace Quenvar::SDK {

class IPricingChange;

/// Walks a price ladder one step per accepted click (through UIButton's
/// delay and state) and hands each new price to the IPricingChange on its
/// object. The step persists under `daoKey`; the last step is final. It
/// does not look at the wallet.
class DynamicPricingButton : public UIButton {
 public:
  using RequiredComponents = engine::Requires<IPricingChange>;
  std::string daoKey;
  std::vector<std::int32_t> prices;

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "daoKey", daoKey);
    engine::Field(v, "prices", prices);
  }
  /// Takes the IPricingChange on its object (InvalidOperationException
  /// without one) and gives it the current price (IndexOutOfRangeException
  /// for an empty ladder or a negative step).
  void Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB);

 protected:
  void OnClick() override;

 private:
  IPricingChange* _pricingChange = nullptr;
  std::unique_ptr<Dao<std::int32_t>> _daoPriceIndex;
};

}  // namespace Quenvar::SDK
