#include "services/ads/AdTimeCaping.h"

#include <utility>

#include "engine/Exceptions.h"
#include "engine/rx/Observables.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

AdTimeCaping::AdTimeCaping(std::shared_ptr<::Quenvar::Sdk::IRemoteConfigVal<int>> remoteVal)
    : _remoteVal(std::move(remoteVal)) {
  if (!_remoteVal) throw engine::ArgumentException("remoteVal");
  _dispo = engine::rx::Observables::Interval(1.0).Subscribe([this](std::int64_t) { _time += 1; });
}

AdTimeCaping::~AdTimeCaping() { _dispo.Dispose(); }

bool AdTimeCaping::IsCap() const {
  return IAdCapingImpl::IsCap(_time < static_cast<float>(_remoteVal->Value()), _link);
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
