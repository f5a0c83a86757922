#pragma once
#include <string>
#include <unordered_map>
#include <utility>

#include "core/storage/IDaoPrefix.h"
#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK {

/// IDaoPrefix with a cache per key: the first Get of a key loads it (the
/// default included) and later Gets return the cached value; Set caches, then
/// writes to the store.
template <class T>
class DaoPrefix : public IDaoPrefix<T> {
 public:
  /// `doc` must outlive the accessor; values live under rootKey + "." + key.
  DaoPrefix(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, const std::string& rootKey)
      : _doc(doc), _prefixKey(rootKey + ".") {}

  T Get(const std::string& key, const T& defVal) override {
    // Cached by sub-key: the prefix is fixed, so this is the same as by full key.
    if (const auto it = _cache.find(key); it != _cache.end()) return it->second;
    T v = _doc.Get<T>(AbsKey(key), defVal);
    _cache.insert_or_assign(key, v);
    return v;
  }

  void Set(const std::string& key, const T& data) override {
    _cache.insert_or_assign(key, data);
    _doc.Set<T>(AbsKey(key), data);
  }

 private:
  std::string AbsKey(const std::string& key) const { return _prefixKey + key; }

  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
  std::string _prefixKey;
  std::unordered_map<std::string, T> _cache;
};

}  // namespace Quenvar::SDK
