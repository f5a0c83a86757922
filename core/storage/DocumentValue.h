#pragma once
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/Exceptions.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// Identity of one record type (enumeration, struct, any kind without a text
/// form of its own), with a test of whether a JSON text reads as that type.
struct RecordKind {
  bool (*parses)(const std::string& json);
};

/// A record value in the JSON text of the record serializer, tagged with its type.
struct DocumentRecord {
  const RecordKind* kind = nullptr;
  std::string json;
};

/// A stored value in its own kind: the exact kinds with a text form of their
/// own, or a record.
using DocumentValue = std::variant<std::int32_t, std::int64_t, float, bool, std::string, DocumentRecord>;

namespace detail {

template <class T>
bool ParsesAs(const std::string& json) {
  try {
    (void)nlohmann::json::parse(json).template get<T>();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

template <class T>
inline constexpr RecordKind kRecordKind{&ParsesAs<T>};

[[noreturn]] inline void ThrowCast(const std::string& key) {
  throw engine::InvalidCastException("Specified cast is not valid: key \"" + key +
                                     "\" holds a value of another kind");
}

template <class T>
struct ScalarKind {
  static DocumentValue ToValue(const T& v) { return DocumentValue(std::in_place_type<T>, v); }
  static T FromValue(const DocumentValue& v, const std::string& key) {
    if (const auto* held = std::get_if<T>(&v)) return *held;
    ThrowCast(key);
  }
};

}  // namespace detail

/// How a C++ type maps to a DocumentValue. int32, int64, float, bool and
/// std::string are their own kinds; every other type (enumerations included)
/// is a record through nlohmann::json (to_json/from_json). Reading a value as
/// another kind than it holds throws engine::InvalidCastException.
template <class T>
struct DocumentKind {
  static_assert(!std::is_pointer_v<T> && !std::is_array_v<T>, "store text as std::string");
  static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "store plain value types");

  static DocumentValue ToValue(const T& v) {
    return DocumentRecord{&detail::kRecordKind<T>, nlohmann::json(v).dump()};
  }
  static T FromValue(const DocumentValue& v, const std::string& key) {
    const auto* record = std::get_if<DocumentRecord>(&v);
    if (record == nullptr || record->kind != &detail::kRecordKind<T>) detail::ThrowCast(key);
    return nlohmann::json::parse(record->json).template get<T>();
  }
};

template <>
struct DocumentKind<std::int32_t> : detail::ScalarKind<std::int32_t> {};
template <>
struct DocumentKind<std::int64_t> : detail::ScalarKind<std::int64_t> {};
template <>
struct DocumentKind<float> : detail::ScalarKind<float> {};
template <>
struct DocumentKind<bool> : detail::ScalarKind<bool> {};
template <>
struct DocumentKind<std::string> : detail::ScalarKind<std::string> {};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
