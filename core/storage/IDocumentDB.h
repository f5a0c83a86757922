#pragma once
#include <string>

#include "core/storage/DocumentValue.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// Key/value document store of typed values. Each key holds values of one
/// kind (see DocumentKind); a key that is absent, empty or fails its
/// integrity check reads as the caller's default. Main thread only.
class IDocumentDB {
 public:
  virtual ~IDocumentDB() = default;

  /// The value stored under key, or def when there is none. Throws
  /// engine::InvalidCastException when the key already holds another kind.
  template <class T>
  T Get(const std::string& key, const T& def) {
    const DocumentValue d = DocumentKind<T>::ToValue(def);
    return DocumentKind<T>::FromValue(GetValue(key, d), key);
  }

  /// Stores data under key; ignored in read-only mode.
  template <class T>
  void Set(const std::string& key, const T& data) {
    SetValue(key, DocumentKind<T>::ToValue(data));
  }

  /// Whether the key has a stored value.
  virtual bool Contain(const std::string& key) = 0;
  /// Removes every stored value.
  virtual void RemoveAll() = 0;
  /// Switches read-only mode (every later Set is dropped) on or off.
  virtual void ReadOnlyMode(bool readOnly) = 0;

 protected:
  /// The held value of key, or def (same kind as the caller's T) when there
  /// is none; the reference stays valid until the next call on the store.
  virtual const DocumentValue& GetValue(const std::string& key, const DocumentValue& def) = 0;
  /// Stores data under key, unless in read-only mode.
  virtual void SetValue(const std::string& key, DocumentValue data) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
