#pragma once
#include <type_traits>

namespace engine {

/// The values an enumeration may take in data files. Specialize it next to
/// the enumeration with `static constexpr E values[] = {...};` and every
/// field of that type (also inside arrays) refuses any other number at load.
template <class E>
struct EnumValues;

template <class E>
concept CheckedEnum = std::is_enum_v<E> && requires { EnumValues<E>::values; };

}  // namespace engine
