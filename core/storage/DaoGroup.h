#pragma once
#include <charconv>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/storage/IDaoGroup.h"
#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK {

/// IDaoGroup over a store: values live under "{rootKey}.{key text}", where the
/// key text is keyTransform(key) when a transform is given, else the key
/// itself (a number or enumeration in decimal, a string as is). No cache of
/// its own.
template <class T, class K>
class DaoGroup final : public IDaoGroup<T, K> {
 public:
  /// Turns a key into the text that stands in its place.
  using KeyTransform = std::function<std::string(const K&)>;

  /// `doc` must outlive the accessor; keyTransform may be empty.
  DaoGroup(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, std::string rootKey, T defaultVal,
           KeyTransform keyTransform = {})
      : _doc(doc),
        _defaultVal(std::move(defaultVal)),
        _rootKey(std::move(rootKey)),
        _keyTransform(std::move(keyTransform)) {}

  T Get(const K& key) override { return _doc.Get<T>(AbsKey(key), _defaultVal); }
  void Set(const K& key, const T& data) override { _doc.Set<T>(AbsKey(key), data); }

 private:
  std::string AbsKey(const K& key) const {
    return _rootKey + "." + (_keyTransform ? _keyTransform(key) : Text(key));
  }

  static std::string Text(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_arithmetic_v<K>) {
      char buffer[64];
      const auto r = std::to_chars(buffer, buffer + sizeof buffer, key);
      return std::string(buffer, r.ptr);
    } else {
      static_assert(std::is_convertible_v<const K&, std::string>,
                    "give DaoGroup a key transform for this key type");
      return std::string(key);
    }
  }

  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
  T _defaultVal;
  std::string _rootKey;
  KeyTransform _keyTransform;
};

}  // namespace Quenvar::SDK
