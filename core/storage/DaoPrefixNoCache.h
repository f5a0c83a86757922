#pragma once
#include <string>

#include "core/storage/IDaoPrefix.h"
#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK {

/// The keys of DaoPrefix without a cache of its own: every Get asks the
/// store, every Set only writes to it.
template <class T>
class DaoPrefixNoCache : public IDaoPrefix<T> {
 public:
  /// `doc` must outlive the accessor; values live under rootKey + "." + key.
  DaoPrefixNoCache(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, const std::string& rootKey)
      : _doc(doc), _prefixKey(rootKey + ".") {}

  T Get(const std::string& key, const T& defVal) override { return _doc.Get<T>(AbsKey(key), defVal); }
  void Set(const std::string& key, const T& data) override { _doc.Set<T>(AbsKey(key), data); }

 private:
  std::string AbsKey(const std::string& key) const { return _prefixKey + key; }

  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
  std::string _prefixKey;
};

}  // namespace Quenvar::SDK
