#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "kit/ui/UIButton.h"
#include "services/ads/IAdInterstitial.h"
#include "services/analytics/ISendAd.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// One interstitial request: nothing while capped (and nothing reported);
/// else a show when one is ready, or a failed `Interstitial` show reported
/// to the ad analytics.
void RequestInterstitial(IAdInterstitial& interstitial, ::Quenvar::SDK::Analytics::ISendAd& analytics,
                         const std::string& placementId);

/// A button that asks for an interstitial on every accepted click.
class ButtonShowInterstitial : public ::Quenvar::SDK::UIButton {
 public:
  std::string placementId;

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "placementId", placementId);
  }
  /// Injection: keeps both services (not owned).
  void Construct(IAdInterstitial& interstitial, ::Quenvar::SDK::Analytics::ISendAd& analytics);

 protected:
  void OnClick() override;

 private:
  IAdInterstitial* _interstitial = nullptr;
  ::Quenvar::SDK::Analytics::ISendAd* _analytics = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
