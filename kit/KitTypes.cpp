#include "kit/KitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/vcam/FollowZoom.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/effects/CameraVirtualShakeEntry.h"
#include "kit/effects/VCameraZoom.h"
#include "kit/ui/LevelSignalDispatcher.h"
#include "kit/ui/MoveSignalTextRenderer.h"
#include "kit/ui/PanelNameButtonDispatcher.h"
#include "kit/ui/UIBetterButton.h"
#include "kit/ui/UIPanelChildren.h"
#include "kit/ui/UIPanelNameContainer.h"
#include "kit/ui/UIPanelVisibility.h"
#include "kit/ui/UIStartPanel.h"
#include "kit/ui/TextRenderers.h"
#include "kit/ui/TextTapping.h"
#include "kit/ui/tutorial/ArrowLookRenderer.h"
#include "kit/ui/tutorial/ArrowTargetRenderer.h"
#include "kit/ui/tutorial/TutoFinger.h"
#include "kit/ui/tutorial/TutorialActiveSelf.h"

namespace Quenvar::SDK {

void RegisterKitTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<UIBetterButtonProfile>("UIBetterButtonProfile");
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
