#pragma once
#include <cstdint>

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The ad layer's own list of ad kinds. Ad reports use the analytics
/// `AdType`, whose values differ.
enum class AdType : std::int32_t { Banner = 0, Reward = 1, Interstitial = 2, Unknown = 3 };

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
