#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "core/storage/DocumentValue.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// The values a key may hold when read back from storage: a stored value
/// outside it reads as the caller's default (with one log line naming the
/// key), so a tampered or damaged row can never take a value the code does
/// not expect.
struct DocumentRange {
  /// Whether a value (of the key's kind) lies in the range.
  std::function<bool(const DocumentValue&)> contains;
  /// The range in words, for the log line ("1 to 1000000000").
  std::string text;
};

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

  /// As Get(key, def), holding a stored number to [min, max]: a value read
  /// from storage outside it reads as def, with one log line naming the key.
  template <class T>
  requires std::is_arithmetic_v<T> T Get(const std::string& key, const T& def, const T& min, const T& max) {
    DocumentRange range{[min, max](const DocumentValue& v) {
                          const auto* held = std::get_if<T>(&v);
                          return held != nullptr && *held >= min && *held <= max;
                        },
                        std::to_string(min) + " to " + std::to_string(max)};
    return DocumentKind<T>::FromValue(GetValue(key, DocumentKind<T>::ToValue(def), &range), key);
  }

  /// As Get(key, def), holding a stored value to those `valid` accepts
  /// (`rangeText` says which, for the log line).
  template <class T>
  T Get(const std::string& key, const T& def, bool (*valid)(const T&), const std::string& rangeText) {
    DocumentRange range{[valid, &key](const DocumentValue& v) {
                          try {
                            return valid(DocumentKind<T>::FromValue(v, key));
                          } catch (const std::exception&) {
                            return false;
                          }
                        },
                        rangeText};
    return DocumentKind<T>::FromValue(GetValue(key, DocumentKind<T>::ToValue(def), &range), key);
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
  /// `range`, when given, holds what is read from storage (see DocumentRange).
  virtual const DocumentValue& GetValue(const std::string& key, const DocumentValue& def,
                                        const DocumentRange* range = nullptr) = 0;
  /// Stores data under key, unless in read-only mode.
  virtual void SetValue(const std::string& key, DocumentValue data) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
