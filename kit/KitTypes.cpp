#include "kit/anim/TransformAnimations.h"
#include "kit/calendar/CalendarViews.h"
#include "kit/KitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "kit/audio/SoundSettings.h"
#include "kit/ui/LevelSignalDispatcher.h"
#include "kit/ui/MoveSignalTextRenderer.h"
#include "kit/ui/PanelNameButtonDispatcher.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/ProgressionRenderers.h"
#include "kit/ui/UIBetterButton.h"
#include "kit/ui/UIItemExplosionManager.h"
#include "kit/ui/UIItemExplosionTypeDispatcher.h"
#include "kit/ui/UIPanelChildren.h"
#include "kit/ui/UIPanelNameContainer.h"
#include "kit/ui/UIPanelVisibility.h"
#include "kit/ui/UIStartPanel.h"
#include "kit/ui/TextRenderers.h"
#include "kit/ui/TextTapping.h"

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
}

}  // namespace Quenvar::SDK
