#include "core/storage/SqlManager.h"

#include <filesystem>

#include "core/storage/SqlDatabase.h"
#include "engine/platform/Application.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

SqlManager::SqlManager() = default;
SqlManager::~SqlManager() = default;

void SqlManager::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "databaseName", databaseName);
  engine::Require(v, "databaseName", IsPlainFileName(databaseName),
                  "\"" + databaseName + "\" is not a file name inside the data folder");
}

bool SqlManager::IsPlainFileName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

SqlDatabase& SqlManager::Database() {
  if (!db_) {
    if (!IsPlainFileName(databaseName))
      throw SqlDatabaseException("database \"" + databaseName + "\" is not a file name inside the data folder");
    std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / databaseName;
    db_ = std::make_unique<SqlDatabase>(file);
  }
  return *db_;
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
