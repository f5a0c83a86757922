#include "kit/ui/DynamicPricing.h"

#include <algorithm>
#include <limits>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

DynamicPricing::DynamicPricing(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                               DynamicPricingData data)
    : _dao(documentDB, data.daoKey, 0, 0, std::numeric_limits<std::int32_t>::max()),
      _prices(std::move(data.prices)) {}

std::int32_t DynamicPricing::PriceAt(const std::vector<std::int32_t>& prices, std::int32_t step) {
  const std::int64_t i = std::min<std::int64_t>(step, static_cast<std::int64_t>(prices.size()) - 1);
  if (i < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return prices[static_cast<std::size_t>(i)];
}

std::int32_t DynamicPricing::Value() { return PriceAt(_prices, _dao.Value()); }

void DynamicPricing::NextPrice() {
  const std::int32_t step = _dao.Value();
  if (step < std::numeric_limits<std::int32_t>::max()) _dao.Value(step + 1);
}

}  // namespace Quenvar::SDK
