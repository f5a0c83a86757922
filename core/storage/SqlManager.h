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

  /// File name inside the player's data folder: a plain name, never a path.
  std::string databaseName = "antwall.db";

  /// Refuses a `databaseName` that is not a plain file name (a path could
  /// leave the data folder).
  void Visit(engine::FieldVisitor& v) override;

  /// Whether `name` names a file directly inside a folder: not empty, at
  /// most 255 bytes, no separator or NUL, not "." or "..".
  static bool IsPlainFileName(const std::string& name);

  /// The open database; throws SqlDatabaseException naming the file and the
  /// reason when it cannot be opened, created or written, or when
  /// `databaseName` is not a plain file name.
  SqlDatabase& Database();

 private:
  std::unique_ptr<SqlDatabase> db_;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
