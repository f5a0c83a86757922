#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Exceptions.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// One SQL value: NULL, a 64-bit integer, a double or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One column of a row or record: its name and value.
struct SqlColumn {
  std::string name;
  SqlValue value;
};

/// A result row, or a record to insert: columns in select (or insert) order.
struct SqlRow {
  std::vector<SqlColumn> columns;
  /// The value of the named column; nullptr when the row has none of that name.
  const SqlValue* Get(std::string_view name) const;
};

/// Any failure of the database: opening or creating the file, or a statement.
/// The text names the file and the reason.
class SqlDatabaseException : public engine::SystemException {
 public:
  using engine::SystemException::SystemException;
};

/// The database component: one SQLite file, opened (or created) at
/// construction and kept open for the object's life, in write-ahead-log
/// journal mode with NORMAL sync (a commit does not wait for the disk and
/// survives a killed process; where the file system cannot hold the log, the
/// rollback journal with full sync, and a warning). Parameters are always
/// bound to `?` placeholders, never spliced into the text; prepared statements
/// are kept per SQL text. Main thread only. Every failure throws
/// SqlDatabaseException.
class SqlDatabase {
 public:
  /// Opens the SQLite file at `file`, creating it when missing (its folder
  /// must exist). Throws SqlDatabaseException naming the file and the reason
  /// when it cannot be opened, created or written, or is not a database.
  explicit SqlDatabase(std::filesystem::path file);
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  /// Runs a statement with positional parameters; any result rows are ignored.
  void Execute(std::string_view sql, std::span<const SqlValue> params = {});
  void Execute(std::string_view sql, std::initializer_list<SqlValue> params);

  /// Runs a query with positional parameters and returns every row.
  std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> params = {});
  std::vector<SqlRow> Query(std::string_view sql, std::initializer_list<SqlValue> params);

  /// The first row of a query with positional parameters; empty when it returns no row.
  std::optional<SqlRow> QueryFirst(std::string_view sql, std::span<const SqlValue> params = {});
  std::optional<SqlRow> QueryFirst(std::string_view sql, std::initializer_list<SqlValue> params);

  /// Whether a query with positional parameters returns a row; the row is
  /// not read, so asking costs no copy of it.
  bool HasRow(std::string_view sql, std::span<const SqlValue> params = {});
  bool HasRow(std::string_view sql, std::initializer_list<SqlValue> params);

  /// Inserts `record` as one row of `table`, each column filling the table
  /// column of the same name.
  void Insert(std::string_view table, const SqlRow& record);

  /// Runs `work` inside one write transaction: committed when it returns,
  /// rolled back (and the error rethrown) when it throws, so the file holds
  /// either every change of `work` or none, also after a crash.
  void RunInTransaction(const std::function<void()>& work);

  /// The file this database was opened on.
  const std::filesystem::path& File() const { return _file; }

 private:
  void UseWriteAheadLog();

  struct Impl;
  std::filesystem::path _file;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
