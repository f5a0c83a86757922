#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "services/ads/IAdInterstitial.h"
#include "services/analytics/ISendAd.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Asks for an interstitial each time its object becomes active, as
/// `ButtonShowInterstitial` does on a click.
class ShowInterstitial : public engine::Component {
 public:
  std::string placementId;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "placementId", placementId); }
  /// Injection: keeps both services (not owned).
  void Construct(IAdInterstitial& interstitial, ::Quenvar::SDK::Analytics::ISendAd& analytics);
  void OnEnable() override;

 private:
  IAdInterstitial* _interstitial = nullptr;
  ::Quenvar::SDK::Analytics::ISendAd* _analytics = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
