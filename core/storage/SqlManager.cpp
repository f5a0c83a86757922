#include "core/storage/SqlManager.h"

#include <filesystem>

#include "core/storage/SqlDatabase.h"
#include "engine/platform/Application.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

SqlManager::SqlManager() = default;
SqlManager::~SqlManager() = default;

SqlDatabase& SqlManager::Database() {
  if (!db_) {
    std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / databaseName;
    db_ = std::make_unique<SqlDatabase>(file);
  }
  return *db_;
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
