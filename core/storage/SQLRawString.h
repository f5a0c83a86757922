#pragma once
#include "core/storage/DocumentHash.h"
#include "core/storage/ISQLRawString.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

class SqlDatabase;

/// ISQLRawString over the table "Document" of one SqlDatabase, each row
/// carrying its DocumentHash. Errors of the database pass through.
class SQLRawString final : public ISQLRawString {
 public:
  /// Keeps db (which must outlive this object) and hash, and creates the
  /// table when the database lacks it; an existing table is left untouched.
  SQLRawString(SqlDatabase& db, DocumentHash hash);

  std::string Get(std::string_view key) override;
  void Set(std::string_view key, std::string_view value) override;
  void SetMany(std::span<const SQLRawStringRow> rows) override;
  void RemoveAll() override;
  int Count() override;

  /// The statements the table is used through; parameters are always bound.
  static constexpr const char* SQL_BY_KEY = "SELECT * FROM Document WHERE key = ?";
  static constexpr const char* SQL_CHECK_TABLE_EXISTE =
      "SELECT name FROM sqlite_master WHERE type='table' AND name='Document'";
  static constexpr const char* SQL_REMOVE_ALL = "DELETE FROM Document";
  static constexpr const char* SQL_COUNT = "SELECT count(*) FROM Document";
  static constexpr const char* SQL_UPDATE = "UPDATE Document SET data = ?, hash = ? WHERE key = ?";
  static constexpr const char* SQL_CREATE_TABLE =
      "CREATE TABLE \"Document\" (\"key\" VARCHAR(140) NOT NULL, \"data\" TEXT, \"hash\" INTEGER, "
      "PRIMARY KEY (key)) ;";

 private:
  void CreateTableIfNeed();

  SqlDatabase& _db;
  DocumentHash _hash;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
