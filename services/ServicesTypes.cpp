#include "services/ServicesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/ads/AdDebugConsole.h"
#include "services/ads/AdDebugRenderer.h"
#include "services/ads/ButtonEventReward.h"
#include "services/ads/ButtonShowInterstitial.h"
#include "services/ads/ButtonSimpleReward.h"
#include "services/ads/LoadInterstitial.h"
#include "services/ads/ShowInterstitial.h"
#include "services/analytics/HarbexSdkInit.h"
#include "services/capture/AdFinger.h"
#include "services/capture/AdRecEntries.h"
#include "services/capture/AdRecHelpBrain.h"
#include "services/capture/AdRecVignette.h"
#include "services/capture/AdSettings.h"
#include "services/capture/AdTimeScale.h"
#include "services/capture/CaptureScreenshot.h"
#include "services/capture/KeyActionObjectVisibility.h"
#include "services/capture/ScreenShotTool.h"
#include "services/consent/GDPRDialog.h"
#include "services/consent/InAppProducts.h"
#include "services/consent/LocalNotification.h"
#include "services/consent/RateDialog.h"
#include "services/devtools/AGizmo.h"
#include "services/devtools/DAOTest.h"
#include "services/devtools/DebugButtonGrid.h"
#include "services/devtools/FpsCounterText.h"
#include "services/devtools/FpsDisplay.h"
#include "services/devtools/MenuCommands.h"
#include "services/devtools/PanelConsoleRenderer.h"
#include "services/devtools/SplineDebug.h"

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
  types.RegisterComponent<::Quenvar::SDK::PanelConsoleRenderer>("PanelConsoleRenderer");
  types.RegisterComponent<::Quenvar::SDK::DebugButtonGrid>("DebugButtonGrid");
  types.RegisterComponent<::Quenvar::SDK::FpsCounterText>("FpsCounterText");
  types.RegisterComponent<::FpsDisplay>("FpsDisplay");
  types.RegisterComponent<::Quenvar::SDK::AGizmo>("AGizmo").Method("ClearButton",
                                                                   &::Quenvar::SDK::AGizmo::ClearButton);
  types.RegisterComponent<::MenuCommands>("MenuCommands").Method("QuitGame", &::MenuCommands::QuitGame);
  types.RegisterComponent<::Quenvar::SDK::DAOTest>("DAOTest").Method("TestGet",
                                                                     &::Quenvar::SDK::DAOTest::TestGet);
  types.RegisterComponent<::Quenvar::SDK::SplineDebug>("SplineDebug");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::AdDebugRenderer>("AdDebugRenderer");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonSimpleReward>("ButtonSimpleReward");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonEventReward>("ButtonEventReward");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ButtonShowInterstitial>("ButtonShowInterstitial");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::DemoAdInstaller>("DemoAdInstaller");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::Demo::DemoAdConsoleController>("DemoAdConsoleController");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::ShowInterstitial>("ShowInterstitial");
  types.RegisterComponent<::Quenvar::SDK::Quenvar::SDK::Ad::LoadInterstitial>("LoadInterstitial");
  // Recording tools
  types.RegisterComponent<::Quenvar::Sdk::AdRecHelpBrain>("AdRecHelpBrain");
  types.RegisterComponent<::Quenvar::Sdk::AdRecBroadcastTrigger>("AdRecBroadcastTrigger")
      .Method("Run", &::Quenvar::Sdk::AdRecBroadcastTrigger::Run);
  types.RegisterComponent<::Quenvar::Sdk::AdRecAnimatorTrigger>("AdRecAnimatorTrigger");
  types.RegisterComponent<::Quenvar::Sdk::AdRecGoShow>("AdRecGoShow");
  types.RegisterComponent<::Quenvar::Sdk::AdRecGoVisibility>("AdRecGoVisibility");
  types.RegisterComponent<::Quenvar::Sdk::AdRecOpenPanel>("AdRecOpenPanel");
  types.RegisterComponent<::Quenvar::Sdk::AdRecSetToParent>("AdRecSetToParent");
  types.RegisterComponent<::Quenvar::Sdk::AdRecSyncTr>("AdRecSyncTr");
  types.RegisterComponent<::Quenvar::Sdk::KeyActionObjectVisibility>("KeyActionObjectVisibility");
  types.RegisterComponent<::Quenvar::Sdk::AdTimeScale>("AdTimeScale");
  types.RegisterComponent<::Quenvar::SDK::AdRecVignette>("AdRecVignette");
  types.RegisterAsset<::Quenvar::SDK::AdSettings>("AdSettings");
  types.RegisterComponent<::Quenvar::SDK::AdSettingSwitch>("AdSettingSwitch")
      .Method("AdMode", &::Quenvar::SDK::AdSettingSwitch::AdMode)
      .Method("DefaultMode", &::Quenvar::SDK::AdSettingSwitch::DefaultMode);
  types.RegisterComponent<::Quenvar::SDK::AdModeVisibility>("AdModeVisibility");
  types.RegisterComponent<::Quenvar::SDK::OnRecorderActive>("OnRecorderActive");
  types.RegisterComponent<::Quenvar::Sdk::AdTools::Finger::AdFinger>("AdFinger");
  types.RegisterComponent<::Quenvar::Sdk::AdTools::Finger::AdFinger3D>("AdFinger3D");
}

}  // namespace Quenvar::SDK
