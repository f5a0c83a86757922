#pragma once
#include <array>

namespace Quenvar::SDK {

/// The members of an enumeration, for code that needs all of them (C++
/// cannot list them by itself). Specialise it next to the enumeration:
///
///     template <> struct Quenvar::SDK::EnumMembers<Clip> {
///       static constexpr std::array values{Clip::Idle, Clip::Walk, Clip::Die};
///     };
template <class E>
struct EnumMembers;

}  // namespace Quenvar::SDK
