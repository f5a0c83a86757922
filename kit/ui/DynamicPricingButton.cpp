#include "kit/ui/DynamicPricingButton.h"

#include "engine/scene/GameObject.h"
#include "kit/ui/DynamicPricing.h"
#include "kit/ui/IPricingChange.h"

namespace Quenvar::SDK {

void DynamicPricingButton::Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB) {
  _daoPriceIndex =
      std::make_unique<Dao<std::int32_t>>(documentDB, daoKey, 0, 0, std::numeric_limits<std::int32_t>::max());
  _pricingChange = &GetRequiredComponent<IPricingChange>();
  _pricingChange->SetPrice(DynamicPricing::PriceAt(prices, _daoPriceIndex->Value()));
}

void DynamicPricingButton::OnClick() {
  if (!_daoPriceIndex) return;
  const std::int64_t next = static_cast<std::int64_t>(_daoPriceIndex->Value()) + 1;
  if (next >= static_cast<std::int64_t>(prices.size())) return;
  _daoPriceIndex->Value(static_cast<std::int32_t>(next));
  _pricingChange->SetPrice(DynamicPricing::PriceAt(prices, static_cast<std::int32_t>(next)));
}

}  // namespace Quenvar::SDK
