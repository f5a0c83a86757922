#pragma once
#include <functional>
#include <utility>

#include "engine/Exceptions.h"
#include "services/ads/IAdCaping.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// A cap decided by a function, asked at every query.
class AdActionCaping final : public IAdCaping {
 public:
  /// `action` returns true while an interstitial is forbidden; an empty
  /// function throws ArgumentException.
  explicit AdActionCaping(std::function<bool()> action) : _action(std::move(action)) {
    if (!_action) throw engine::ArgumentException("action");
  }

  /// Does nothing: the function alone decides.
  void Reset() override {}
  bool IsCap() const override { return IAdCapingImpl::IsCap(_action(), _link); }
  void SetLink(IAdCaping* link) override { _link = link; }

 private:
  std::function<bool()> _action;
  IAdCaping* _link = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
