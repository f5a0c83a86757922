#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumValues.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Component;

/// Walks the data fields of a component or asset, one visitor for every
/// use: loading from JSON, saving (for clones) and reference remapping.
/// A name of nullptr means "the current node" (an array element).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual bool IsLoading() const = 0;

  virtual void Value(const char* name, bool& v) = 0;
  virtual void Value(const char* name, std::int32_t& v) = 0;
  virtual void Value(const char* name, std::int64_t& v) = 0;
  virtual void Value(const char* name, float& v) = 0;
  virtual void Value(const char* name, double& v) = 0;
  virtual void Value(const char* name, std::string& v) = 0;
  virtual void Value(const char* name, Vector2& v) = 0;
  virtual void Value(const char* name, Vector3& v) = 0;
  virtual void Value(const char* name, Vector4& v) = 0;
  virtual void Value(const char* name, Vector2Int& v) = 0;
  virtual void Value(const char* name, Quaternion& v) = 0;
  virtual void Value(const char* name, Color& v) = 0;

  /// A nested record; false (on load) when the field is absent, and then
  /// EndStruct must not be called.
  virtual bool BeginStruct(const char* name) = 0;
  virtual void EndStruct() = 0;
  /// An array; on load `count` receives the length, on save it gives it.
  /// False (on load) when absent.
  virtual bool BeginArray(const char* name, std::size_t& count) = 0;
  virtual void Element(std::size_t index) = 0;  ///< moves to element index
  virtual void EndArray() = 0;

  /// Whether a component is of the class a reference wants.
  using ComponentFilter = bool (*)(const Component&);
  /// A reference to a scene object of the same file (accepts null), or to
  /// the first component on it that `accepts`.
  virtual void ObjectRef(const char* name, Handle<GameObject>& object, Handle<Component>& component,
                         ComponentFilter accepts) = 0;
  /// A reference to an asset file under the assets folder.
  virtual void AssetRef(const char* name, AssetRefBase& ref) = 0;

  /// Refuses the value of field `name` (nullptr: the current array element;
  /// a name starting with '/': that JSON pointer below the current record)
  /// with `reason`. On load it throws AssetLoadException naming the file and
  /// the field's JSON pointer; other visitors throw InvalidOperationException.
  [[noreturn]] virtual void Refuse(const char* name, const std::string& reason) = 0;
};

template <class T>
concept VisitableStruct = requires(T& t, FieldVisitor& v) { t.Visit(v); };

template <class T>
void Field(FieldVisitor& v, const char* name, T& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
}  // namespace detail

/// Visits one field of any supported kind: numbers, bools, strings, glm
/// vectors, colours, enumerations (as numbers), vectors and arrays, nested
/// records with a `Visit(FieldVisitor&)`, handles to scene objects or
/// components, asset references and event lists.
template <class T>
void Field(FieldVisitor& v, const char* name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                std::is_same_v<T, Vector2Int> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>) {
    v.Value(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    std::int64_t raw = static_cast<std::int64_t>(value);
    v.Value(name, raw);
    if (v.IsLoading()) {
      if (raw < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
          static_cast<std::uint64_t>(raw) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))
        v.Refuse(name, "number out of range");
      if constexpr (CheckedEnum<T>) {
        bool known = false;
        std::string list;
        for (T e : EnumValues<T>::values) {
          known = known || static_cast<std::int64_t>(e) == raw;
          list += (list.empty() ? "" : ", ") + std::to_string(static_cast<std::int64_t>(e));
        }
        if (!known) v.Refuse(name, "expected one of " + list + ", not " + std::to_string(raw));
      }
    }
    value = static_cast<T>(raw);
  } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
    v.AssetRef(name, value);
  } else if constexpr (detail::IsHandle<T>::value) {
    using Target = typename detail::IsHandle<T>::Target;
    if constexpr (std::is_same_v<Target, GameObject>) {
      Handle<Component> none;
      v.ObjectRef(name, value, none, nullptr);
    } else {
      Handle<GameObject> object;
      Handle<Component> component(value.get());
      v.ObjectRef(name, object, component,
                  [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; });
      value = Handle<Target>(dynamic_cast<Target*>(component.get()));
    }
  } else if constexpr (detail::IsVector<T>::value) {
    std::size_t n = value.size();
    if (!v.BeginArray(name, n)) return;
    if (v.IsLoading()) value.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      v.Element(i);
      if constexpr (std::is_same_v<T, std::vector<bool>>) {
        bool b = value[i];
        Field(v, nullptr, b);
        value[i] = b;
      } else {
        Field(v, nullptr, value[i]);
      }
    }
    v.EndArray();
  } else if constexpr (detail::IsStdArray<T>::value) {
    std::size_t n = value.size();
    if (!v.BeginArray(name, n)) return;
    for (std::size_t i = 0; i < value.size() && i < n; ++i) {
      v.Element(i);
      Field(v, nullptr, value[i]);
    }
    v.EndArray();
  } else if constexpr (VisitableStruct<T>) {
    if (!v.BeginStruct(name)) return;
    value.Visit(v);
    v.EndStruct();
  } else {
    static_assert(sizeof(T) == 0, "this field kind cannot be visited");
  }
}

namespace detail {
template <class T>
std::string BoundText(T x) {
  if constexpr (std::is_floating_point_v<T>) {
    std::string s = std::to_string(x);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  } else {
    return std::to_string(x);
  }
}
}  // namespace detail

/// Visits a number field and, on load, refuses a value outside [min, max]
/// (also the code default when the field is absent, so defaults must lie
/// inside). The ranges of the data files are listed in docs/data-limits.md.
template <class T>
  requires std::is_arithmetic_v<T>
void Field(FieldVisitor& v, const char* name, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  Field(v, name, value);
  if (v.IsLoading() && !(value >= min && value <= max))
    v.Refuse(name, "must be from " + detail::BoundText(min) + " to " + detail::BoundText(max) + ", not " +
                       detail::BoundText(value));
}

/// Visits an array field and, on load, refuses it when it holds more than
/// `maxCount` elements (before any element is read or stored).
template <class T, class A>
void Field(FieldVisitor& v, const char* name, std::vector<T, A>& value, std::size_t maxCount) {
  if (v.IsLoading()) {
    std::size_t n = 0;
    if (!v.BeginArray(name, n)) return;
    v.EndArray();
    if (n > maxCount)
      v.Refuse(name, "at most " + std::to_string(maxCount) + " entries, not " + std::to_string(n));
  }
  Field(v, name, value);
}

/// On load, refuses field `name` with `reason` unless `ok`.
inline void Require(FieldVisitor& v, const char* name, bool ok, const std::string& reason) {
  if (v.IsLoading() && !ok) v.Refuse(name, reason);
}

}  // namespace engine
