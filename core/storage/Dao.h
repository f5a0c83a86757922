#pragma once
#include <string>
#include <utility>

#include "core/storage/IDao.h"
#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK {

/// IDao over one document key of a store. The first read loads the value
/// and keeps a copy that only this DAO's writes change; a write goes to the
/// store, then to the copy (also when the store drops it in read-only mode).
template <class T>
class Dao : public IDao<T> {
 public:
  /// `doc` must outlive the DAO; key is the full document key.
  Dao(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, std::string key, T defVal)
      : _doc(doc), _key(std::move(key)), _defVal(defVal), _data(std::move(defVal)) {}

  T Value() override { return GetValue(); }
  void Value(const T& value) override { SetValue(value); }

 private:
  T GetValue() {
    if (!_useCache) {
      _data = _doc.Get<T>(_key, _defVal);
      _useCache = true;
    }
    return _data;
  }

  void SetValue(const T& obj) {
    _doc.Set<T>(_key, obj);
    _data = obj;
    _useCache = true;
  }

  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
  std::string _key;
  T _defVal;
  bool _useCache = false;
  T _data;
};

}  // namespace Quenvar::SDK
