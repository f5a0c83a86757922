#include "kit/anim/TransformAnimations.h"
#include "kit/calendar/CalendarViews.h"
#include "kit/KitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/audio/SoundSettings.h"
#include "kit/effects/ParticleController.h"
#include "kit/effects/ParticleSettings.h"
#include "kit/effects/SubParticle.h"
#include "kit/audio/PlayerSettingDispatcher.h"
#include "kit/audio/PlayerSettingGoSwitch.h"
#include "kit/audio/PlayerSettingNameContainer.h"
#include "kit/audio/PlayerSettingSpriteRenderer.h"
#include "kit/audio/PlayerSettingsGoActive.h"
#include "kit/layout/SafeArea.h"
#include "kit/layout/UIAdjustPosition.h"
#include "kit/layout/UIDelayVisibility.h"
#include "kit/layout/UISpriteAtlasPacker.h"
#include "kit/query/AQueryItems.h"
#include "kit/ui/DynamicPricingButton.h"
#include "engine/vcam/FollowZoom.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/effects/CameraVirtualShakeEntry.h"
#include "kit/effects/VCameraZoom.h"
#include "kit/ui/LevelSignalDispatcher.h"
#include "kit/ui/MoveSignalTextRenderer.h"
#include "kit/ui/PanelNameButtonDispatcher.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/ProgressionRenderers.h"
#include "kit/ui/UIBetterButton.h"
#include "kit/ui/UIBetterButtonOncePerShow.h"
#include "kit/ui/UIItemExplosionManager.h"
#include "kit/ui/UIItemExplosionTypeDispatcher.h"
#include "kit/ui/UIPanelChildren.h"
#include "kit/ui/UIPanelNameContainer.h"
#include "kit/ui/UIPanelVisibility.h"
#include "kit/ui/UIStartPanel.h"
#include "kit/ui/TextRenderers.h"
#include "kit/ui/TextTapping.h"
#include "kit/ui/UIWalletCoinRenderer.h"
#include "kit/ui/WalletAddButton.h"
#include "kit/ui/WalletSpendButton.h"
#include "kit/ui/goals/UIGoalItemRenderer.h"
#include "kit/ui/goals/UIGoalListRenderer.h"
#include "kit/ui/boosters/BoosterPriceRenderer.h"
#include "kit/ui/boosters/BoosterUnlockAtLevel.h"
#include "kit/ui/boosters/BoosterUnlockRenderer.h"
#include "kit/ui/boosters/BoosterUseDispatcher.h"
#include "kit/ui/boosters/UIBoosterUseIndicator.h"
#include "kit/ui/tutorial/ArrowLookRenderer.h"
#include "kit/ui/tutorial/ArrowTargetRenderer.h"
#include "kit/ui/tutorial/TutoFinger.h"
#include "kit/ui/tutorial/TutorialActiveSelf.h"

namespace Quenvar::SDK {

void RegisterKitTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<UIBetterButtonProfile>("UIBetterButtonProfile");
  types.RegisterComponent<CalendarStateRenderer>("CalendarStateRenderer");
  types.RegisterComponent<CalendarDay>("CalendarDay");
  types.RegisterComponent<CalendarDayWeekName>("CalendarDayWeekName");
  types.RegisterComponent<CalendarDayEmpty>("CalendarDayEmpty");
  types.RegisterComponent<CalendarDaySetSelectionButton>("CalendarDaySetSelectionButton");
  types.RegisterComponent<CalendarActiveDayVisibility>("CalendarActiveDayVisibility");
  types.RegisterComponent<CalendarMonthDayPrefixRenderer>("CalendarMonthDayPrefixRenderer");
  types.RegisterComponent<CalendarMonthRenderer>("CalendarMonthRenderer");
  types.RegisterComponent<LerpAnimation>("LerpAnimation");
  types.RegisterComponent<PathAnimation>("PathAnimation");
  types.RegisterComponent<RotationAnimation>("RotationAnimation");
  types.RegisterComponent<ScaleAnimation>("ScaleAnimation");
  types.RegisterComponent<TweenPlayerController>("TweenPlayerController");
  types.RegisterComponent<UIBetterButton>("UIBetterButton").Method("OnClick", &UIBetterButton::OnClick);
  types.RegisterComponent<LevelSignalDispatcher>("LevelSignalDispatcher");
  types.RegisterComponent<PanelNameButtonDispatcher>("PanelNameButtonDispatcher");
  types.RegisterComponent<MoveSignalTextRenderer>("MoveSignalTextRenderer");
  types.RegisterComponent<UIPanelNameContainer>("UIPanelNameContainer");
  types.RegisterComponent<UIPanelVisibility>("UIPanelVisibility");
  types.RegisterComponent<UIStartPanel>("UIStartPanel");
  types.RegisterComponent<TextTapping>("TextTapping");
  types.RegisterComponent<TimeSecondLeftTextRenderer>("TimeSecondLeftTextRenderer");
  types.RegisterComponent<UILevelRenderer>("UILevelRenderer");
  types.RegisterComponent<UIPanelChildAlpha>("UIPanelChildAlpha");
  types.RegisterComponent<UIPanelChildColor>("UIPanelChildColor");
  types.RegisterComponent<UIPanelChildScaleShow>("UIPanelChildScaleShow");
  types.RegisterComponent<UIPanelChildSlide>("UIPanelChildSlide");
  types.RegisterComponent<FillImageProgressionRenderer>("FillImageProgressionRenderer");
  types.RegisterComponent<SliderProgressionRenderer>("SliderProgressionRenderer");
  types.RegisterComponent<SpriteRadialRenderer>("SpriteRadialRenderer");
  types.RegisterComponent<TextProgressionRenderer>("TextProgressionRenderer");
  types.RegisterComponent<PivotAnimation>("PivotAnimation");
  types.RegisterComponent<UIItemExplosionManager>("UIItemExplosionManager")
      .Method("Debug", &UIItemExplosionManager::Debug);
  types.RegisterComponent<UIItemExplosionTypeDispatcher>("UIItemExplosionTypeDispatcher");
  types.RegisterAsset<::Quenvar::Sdk::SoundSettings>("SoundSettings");
  types.RegisterAsset<ParticleSettings>("ParticleSettings");
  types.RegisterComponent<ParticleController>("ParticleController");
  types.RegisterComponent<SubParticle>("SubParticle");
  types.RegisterComponent<::Quenvar::Game::PlayerSettingNameContainer>("PlayerSettingNameContainer");
  types.RegisterComponent<::Quenvar::Game::PlayerSettingDispatcher>("PlayerSettingDispatcher");
  types.RegisterComponent<::Quenvar::Game::PlayerSettingGoSwitch>("PlayerSettingGoSwitch");
  types.RegisterComponent<::Quenvar::Game::PlayerSettingsGoActive>("PlayerSettingsGoActive");
  types.RegisterComponent<::Quenvar::Game::PlayerSettingSpriteRenderer>("PlayerSettingSpriteRenderer");
  types.RegisterComponent<UIAdjustPosition>("UIAdjustPosition");
  types.RegisterComponent<UIDelayVisibility>("UIDelayVisibility");
  types.RegisterComponent<UISpriteAtlasPacker>("UISpriteAtlasPacker");
  types.RegisterComponent<Tools::SafeArea>("SafeArea");
  types.RegisterComponent<::Quenvar::Game::AQueryText>("AQueryText");
  types.RegisterComponent<::Quenvar::Game::AQueryTransform>("AQueryTransform");
  types.RegisterComponent<::Quenvar::Game::AQueryVisible>("AQueryVisible");
  types.RegisterComponent<UIWalletCoinRenderer>("UIWalletCoinRenderer");
  types.RegisterComponent<WalletAddButton>("WalletAddButton");
  types.RegisterComponent<WalletSpendButton>("WalletSpendButton");
  types.RegisterComponent<UIBetterButtonOncePerShow>("UIBetterButtonOncePerShow");
  types.RegisterComponent<DynamicPricingButton>("DynamicPricingButton");
  types.RegisterComponent<::Quenvar::Game::UIGoalItemRenderer>("UIGoalItemRenderer");
  types.RegisterComponent<::Quenvar::Game::UIGoalListRenderer>("UIGoalListRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterPriceRenderer>("BoosterPriceRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterUnlockAtLevel>("BoosterUnlockAtLevel");
  types.RegisterComponent<::Quenvar::Game::BoosterUnlockRenderer>("BoosterUnlockRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterUseDispatcher>("BoosterUseDispatcher");
  types.RegisterComponent<::Quenvar::Game::UIBoosterUseIndicator>("UIBoosterUseIndicator");
  types.RegisterComponent<engine::VirtualCamera>("VirtualCamera");
  types.RegisterComponent<engine::ImpulseSource>("ImpulseSource");
  types.RegisterComponent<engine::FollowZoom>("FollowZoom");
  types.RegisterComponent<CameraTargetPanMovement>("CameraTargetPanMovement");
  types.RegisterComponent<::Quenvar::Sdk::CameraVirtualShakeEntry>("CameraVirtualShakeEntry");
  types.RegisterComponent<::Quenvar::Sdk::VCamera::VCameraZoom>("VCameraZoom");
  types.RegisterAsset<::Quenvar::Sdk::VCamera::CameraZoomProfile>("CameraZoomProfile");
  types.RegisterComponent<TutoFinger>("TutoFinger");
  types.RegisterComponent<TutorialActiveSelf>("TutorialActiveSelf");
  types.RegisterComponent<::Quenvar::Sdk::Tutorial::ArrowTutorial::ArrowLookRenderer>("ArrowLookRenderer");
  types.RegisterComponent<::Quenvar::Sdk::Tutorial::ArrowTutorial::ArrowTargetRenderer>(
      "ArrowTargetRenderer");
}

}  // namespace Quenvar::SDK
