#include "kit/KitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "kit/layout/SafeArea.h"
#include "kit/layout/UIAdjustPosition.h"
#include "kit/layout/UIDelayVisibility.h"
#include "kit/layout/UISpriteAtlasPacker.h"
#include "kit/query/AQueryItems.h"
#include "kit/ui/DynamicPricingButton.h"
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
  types.RegisterComponent<DynamicPricingButton>("DynamicPricingButton");
  types.RegisterComponent<::Quenvar::Game::UIGoalItemRenderer>("UIGoalItemRenderer");
  types.RegisterComponent<::Quenvar::Game::UIGoalListRenderer>("UIGoalListRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterPriceRenderer>("BoosterPriceRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterUnlockAtLevel>("BoosterUnlockAtLevel");
  types.RegisterComponent<::Quenvar::Game::BoosterUnlockRenderer>("BoosterUnlockRenderer");
  types.RegisterComponent<::Quenvar::Game::BoosterUseDispatcher>("BoosterUseDispatcher");
  types.RegisterComponent<::Quenvar::Game::UIBoosterUseIndicator>("UIBoosterUseIndicator");
}

}  // namespace Quenvar::SDK
