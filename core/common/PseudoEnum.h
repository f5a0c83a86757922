#pragma once
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

/// Base of classes of named constants that data can name (a name → value
/// table per class). A subclass keeps its own table, usually a static, and
/// fills it with `Create` as it defines each constant:
///
///     class PanelKind : PseudoEnum<std::string, int> {
///       static Map& All() { static Map all; return all; }
///      public:
///       static inline const int Main = Create(All(), "Main", 10);
///     };
template <class TK, class TV>
class PseudoEnum {
 public:
  using Map = std::unordered_map<TK, TV>;

 protected:
  PseudoEnum() = default;
  ~PseudoEnum() = default;

  /// Stores `value` under `name` and returns it; throws
  /// engine::SystemException "PseudoEnum with name {name} is already created"
  /// when the table has the name.
  static TV Create(Map& allPanel, const TK& name, TV value) {
    auto [it, added] = allPanel.try_emplace(name, std::move(value));
    if (!added) throw engine::SystemException("PseudoEnum with name " + Text(name) + " is already created");
    return it->second;
  }
  /// The value stored under `name`; throws engine::SystemException
  /// "PseudoEnum with name {name} do not exist" when it is missing.
  static const TV& FindByKey(const Map& allPanel, const TK& name) {
    auto it = allPanel.find(name);
    if (it == allPanel.end())
      throw engine::SystemException("PseudoEnum with name " + Text(name) + " do not exist");
    return it->second;
  }

 private:
  static std::string Text(const TK& name) {
    if constexpr (std::is_convertible_v<const TK&, std::string>) {
      return std::string(name);
    } else if constexpr (std::is_enum_v<TK>) {
      return std::to_string(static_cast<std::underlying_type_t<TK>>(name));
    } else {
      std::ostringstream out;
      out << name;
      return out.str();
    }
  }
};

}  // namespace Quenvar::SDK
