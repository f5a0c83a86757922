#include "core/storage/DAOTestInstaller.h"

#include "BuildSettings.h"
#include "core/storage/DaoFactory.h"
#include "core/storage/DocumentDB.h"

namespace Quenvar::SDK::DAO::Test {

namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

void DAOTestInstaller::InstallBindings(engine::inject::Container& container) {
  auto& store = container.BindOwned<Storage::IDocumentDB>(
      std::make_unique<Storage::DocumentDB>(db->Database(), build_settings::kSelfTestHashKey));
  container.BindOwned<::Quenvar::SDK::IDaoFactory>(std::make_unique<::Quenvar::SDK::DaoFactory>(store));
}

}  // namespace Quenvar::SDK::DAO::Test
