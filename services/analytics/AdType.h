#pragma once
#include <cstdint>

namespace Quenvar::SDK::Analytics {

/// The kind of ad an ad report is about (the ad service has its own list).
enum class AdType : std::int32_t { Reward = 0, Banner = 1, Interstitial = 2 };
/// What happened to the ad.
enum class AdAction : std::int32_t { Show = 0, FailedShow = 1 };
/// Why an ad could not be shown.
enum class AdError : std::int32_t { Offline = 0, NoFill = 1, Unknown = 2, LoadFail = 3 };

}  // namespace Quenvar::SDK::Analytics
