#pragma once
#include <memory>
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

class SqlDatabase;

/// The scene's database component: names the SQLite file in the player's
/// data folder and opens it on first use.
class SqlManager : public engine::Component {
 public:
  SqlManager();
  ~SqlManager() override;

  /// File name inside the player's data folder.
  std::string databaseName = "antwall.db";

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "databaseName", databaseName); }

  /// The open database; throws SqlDatabaseException naming the file and the
  /// reason when it cannot be opened or created.
  SqlDatabase& Database();

 private:
  std::unique_ptr<SqlDatabase> db_;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
