#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/storage/Dao.h"
#include "core/storage/DaoPrefix.h"
#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK {

/// Creates accessors over one store.
class IDaoFactory {
 public:
  virtual ~IDaoFactory() = default;

  /// A new Dao over the factory's store under key with defVal.
  template <class T>
  std::unique_ptr<Dao<T>> Create(const std::string& key, T defVal) {
    return std::make_unique<Dao<T>>(Store(), key, std::move(defVal));
  }
  /// A new DaoPrefix over the factory's store with key as the root key.
  template <class T>
  std::unique_ptr<DaoPrefix<T>> CreatePrefix(const std::string& key) {
    return std::make_unique<DaoPrefix<T>>(Store(), key);
  }

 protected:
  /// The store every created accessor uses; it outlives them.
  virtual ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& Store() = 0;
};

}  // namespace Quenvar::SDK
