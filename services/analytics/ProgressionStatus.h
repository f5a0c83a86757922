#pragma once
#include <cstdint>

namespace Quenvar::SDK::Analytics {

/// How a level went, as reported to analytics.
enum class ProgressionStatus : std::int32_t { Start = 0, Win = 1, Fail = 2 };

}  // namespace Quenvar::SDK::Analytics
