#pragma once
#include <functional>
#include <string>
#include <type_traits>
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
  /// As above, with the stored number held to [min, max] (see IDocumentDB::Get).
  Dao(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, std::string key, T defVal, T min,
      T max) requires std::is_arithmetic_v<T>
      : _doc(doc), _key(std::move(key)), _defVal(defVal), _data(std::move(defVal)) {
    _read = [min, max](auto& store, const std::string& k, const T& d) { return store.Get(k, d, min, max); };
  }
  /// As above, with the stored value held to those `valid` accepts.
  Dao(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc, std::string key, T defVal,
      bool (*valid)(const T&), std::string rangeText)
      : _doc(doc), _key(std::move(key)), _defVal(defVal), _data(std::move(defVal)) {
    _read = [valid, rangeText = std::move(rangeText)](auto& store, const std::string& k, const T& d) {
      return store.Get(k, d, valid, rangeText);
    };
  }

  T Value() override { return GetValue(); }
  void Value(const T& value) override { SetValue(value); }

 private:
  T GetValue() {
    if (!_useCache) {
      _data = _read ? _read(_doc, _key, _defVal) : _doc.Get<T>(_key, _defVal);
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
  /// The ranged read, when the DAO has a range.
  std::function<T(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB&, const std::string&, const T&)> _read;
};

}  // namespace Quenvar::SDK
