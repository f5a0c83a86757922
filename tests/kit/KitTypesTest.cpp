#include "kit/KitTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/TypeRegistry.h"

TEST(KitTypes, WidgetComponentsHaveTheirFileNames) {
  engine::TypeRegistry types;
  Quenvar::SDK::RegisterKitTypes(types);
  for (const char* name :
       {"UIAdjustPosition", "UIDelayVisibility", "UISpriteAtlasPacker", "SafeArea", "AQueryText", "AQueryTransform",
        "AQueryVisible", "UIWalletCoinRenderer", "WalletAddButton", "WalletSpendButton", "DynamicPricingButton",
        "UIGoalItemRenderer", "UIGoalListRenderer", "BoosterPriceRenderer", "BoosterUnlockAtLevel",
        "BoosterUnlockRenderer", "BoosterUseDispatcher", "UIBoosterUseIndicator"})
    EXPECT_NE(types.FindComponent(name), nullptr) << name;
}
