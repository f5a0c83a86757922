#pragma once
#include "core/storage/IDaoFactory.h"

namespace Quenvar::SDK {

/// IDaoFactory over one store, which must outlive the factory and its accessors.
class DaoFactory final : public IDaoFactory {
 public:
  explicit DaoFactory(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& doc) : _doc(doc) {}

 protected:
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& Store() override { return _doc; }

 private:
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
};

}  // namespace Quenvar::SDK
