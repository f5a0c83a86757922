#include "services/ServicesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/ads/AdDebugRenderer.h"
#include "services/ads/ButtonEventReward.h"
#include "services/ads/ButtonShowInterstitial.h"
#include "services/ads/ButtonSimpleReward.h"
#include "services/ads/LoadInterstitial.h"
#include "services/ads/ShowInterstitial.h"
#include "services/analytics/HarbexSdkInit.h"
#include "services/catalogue/InAppProducts.h"
#include "services/consent/GDPRDialog.h"
#include "services/notifications/LocalNotification.h"
#include "services/rate/RateDialog.h"
#include "services/screenshots/CaptureScreenshot.h"
#include "services/screenshots/ScreenShotTool.h"

namespace Quenvar::SDK {

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<::Quenvar::Game::HarbexSdkInit>("HarbexSdkInit");
  types.RegisterComponent<::Quenvar::Sdk::GDPR::GDPRDialog>("GDPRDialog");
  types.RegisterComponent<::Quenvar::Sdk::GDPR::GDRPOpenLink>("GDRPOpenLink");
  types.RegisterComponent<::Quenvar::SDK::RandomLocalNotification>("RandomLocalNotification");
  types.RegisterComponent<::Quenvar::Sdk::Tools::OpenRateDialogOnActivate>("OpenRateDialogOnActivate");
  types.RegisterAsset<::quenvar::SDK::InAppPurchasingSettings>("InAppPurchasingSettings");
  types.RegisterComponent<::Quenvar::SDK::HideOnScreenAlphaCanvas>("HideOnScreenAlphaCanvas");
  types.RegisterComponent<::Quenvar::SDK::HideOnScreenShotObject>("HideOnScreenShotObject");
  types.RegisterComponent<::Quenvar::Sdk::ScreenshotKeyTrigger>("ScreenshotKeyTrigger");
  types.RegisterComponent<::Quenvar::Sdk::Tools::Screenshot::TriggerScreenshot>("TriggerScreenshot");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::AdDebugRenderer>("AdDebugRenderer");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonSimpleReward>("ButtonSimpleReward");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonEventReward>("ButtonEventReward");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonShowInterstitial>("ButtonShowInterstitial");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ShowInterstitial>("ShowInterstitial");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::LoadInterstitial>("LoadInterstitial");
}

}  // namespace Quenvar::SDK
