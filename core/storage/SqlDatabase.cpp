#include "core/storage/SqlDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/log/Log.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void Bind(SQLite::Statement& statement, std::span<const SqlValue> params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            statement.bind(index);
          } else if constexpr (std::is_same_v<V, std::string>) {
            statement.bindNoCopy(index, v);  // params outlive the statement's run
          } else {
            statement.bind(index, v);
          }
        },
        params[i]);
  }
}

SqlRow ReadRow(const SQLite::Statement& statement) {
  SqlRow row;
  const int count = statement.getColumnCount();
  row.columns.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const SQLite::Column column = statement.getColumn(i);
    SqlValue value;
    if (column.isInteger()) {
      value = static_cast<std::int64_t>(column.getInt64());
    } else if (column.isFloat()) {
      value = column.getDouble();
    } else if (column.isText() || column.isBlob()) {
      const int bytes = column.getBytes();
      value = bytes > 0
                  ? std::string(static_cast<const char*>(column.getBlob()), static_cast<std::size_t>(bytes))
                  : std::string();
    }
    row.columns.push_back({statement.getColumnName(i), std::move(value)});
  }
  return row;
}

}  // namespace

const SqlValue* SqlRow::Get(std::string_view name) const {
  for (const auto& column : columns)
    if (column.name == name) return &column.value;
  return nullptr;
}

namespace {

/// Copies the write-ahead log back into the database file (a checkpoint,
/// which waits for the disk twice) on a thread and a connection of its own,
/// so those waits never fall inside a frame. Commits on the main connection
/// only ask for it, once the log is long.
class LogCheckpointer {
 public:
  /// Log length, in pages, from which a commit asks for a checkpoint (SQLite's own default).
  static constexpr int kPages = 1000;

  explicit LogCheckpointer(const std::filesystem::path& file) : db_(file, SQLite::OPEN_READWRITE) {
    thread_ = std::thread([this] { Run(); });
  }
  ~LogCheckpointer() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  LogCheckpointer(const LogCheckpointer&) = delete;
  LogCheckpointer& operator=(const LogCheckpointer&) = delete;

  /// Installs itself as the main connection's commit hook, in place of
  /// SQLite's checkpoint inside the commit.
  void Watch(sqlite3* main) { sqlite3_wal_hook(main, &LogCheckpointer::OnCommit, this); }

 private:
  static int OnCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kPages) static_cast<LogCheckpointer*>(self)->Request();
    return SQLITE_OK;
  }
  void Request() {
    {
      const std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return requested_ || stop_; });
      if (stop_) return;
      requested_ = false;
      lock.unlock();
      // Passive: copies what no reader still needs and never blocks the main
      // connection; whatever is left goes at the next request. An error
      // leaves the log as it was, which is safe, so it is not reported.
      sqlite3_wal_checkpoint_v2(db_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  SQLite::Database db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

struct SqlDatabase::Impl {
  explicit Impl(const std::filesystem::path& file) : db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  /// The prepared statement for `sql`, reset and unbound, ready to run.
  SQLite::Statement& Prepare(std::string_view sql) {
    auto it = statements.find(sql);
    if (it == statements.end())
      it = statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(db, std::string(sql)))
               .first;
    SQLite::Statement& statement = *it->second;
    statement.reset();
    statement.clearBindings();
    return statement;
  }

  SQLite::Database db;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>, TextHash, std::equal_to<>> statements;
  /// Declared last so it stops, and closes its connection, first.
  std::unique_ptr<LogCheckpointer> checkpointer;
};

namespace {

/// Resets a statement when a run ends, so no read stays open between calls.
struct ResetOnExit {
  SQLite::Statement& statement;
  ~ResetOnExit() {
    try {
      statement.reset();
      statement.clearBindings();  // bound texts belong to the caller
    } catch (const SQLite::Exception&) {
      // The run's own error (if any) is the one worth reporting.
    }
  }
};

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view sql, const std::exception& e) {
  throw SqlDatabaseException("database \"" + file.string() + "\": " + e.what() + " (in: " + std::string(sql) +
                             ")");
}

}  // namespace

SqlDatabase::SqlDatabase(std::filesystem::path file) : _file(std::move(file)) {
  try {
    _impl = std::make_unique<Impl>(_file);
    // Opening is lazy; reading the catalogue makes a file that is not a
    // database fail here rather than at the first use.
    {
      SQLite::Statement probe(_impl->db, "SELECT count(*) FROM sqlite_master");
      probe.executeStep();
    }  // ends its read, which would block the journal switch
    // SQLite opens a write-protected file for reading only, and every save
    // would then fail quietly: refuse it here, then prove a write (the
    // header's own value written back) so a folder that cannot hold the
    // journal fails now too.
    if (sqlite3_db_readonly(_impl->db.getHandle(), "main") == 1)
      throw SqlDatabaseException("cannot open database \"" + _file.string() + "\": the file is read-only");
    UseWriteAheadLog();
    const int version = _impl->db.execAndGet("PRAGMA user_version").getInt();
    _impl->db.exec("PRAGMA user_version = " + std::to_string(version));
  } catch (const SQLite::Exception& e) {
    throw SqlDatabaseException("cannot open database \"" + _file.string() + "\": " + e.what());
  }
}

SqlDatabase::~SqlDatabase() = default;

void SqlDatabase::UseWriteAheadLog() {
  // A commit in the write-ahead log with NORMAL sync appends to the log
  // without waiting for the disk, so a frame's flush stays far below a
  // frame. It is still durable across a killed process (the appended log is
  // the operating system's, not the process's); a power cut may lose the
  // last commits but never leaves a damaged file. The checkpoints, which do
  // wait for the disk, run on a thread of their own.
  const std::string mode = _impl->db.execAndGet("PRAGMA journal_mode=WAL").getString();
  if (mode != "wal") {
    // Some file systems cannot hold the log's shared index; the rollback
    // journal keeps its full sync, which NORMAL would make unsafe.
    engine::Log::Warning("database \"" + _file.string() + "\": no write-ahead log (journal mode " + mode +
                         "); saves wait for the disk");
    return;
  }
  _impl->db.exec("PRAGMA synchronous=NORMAL");
  try {
    _impl->checkpointer = std::make_unique<LogCheckpointer>(_file);
    _impl->checkpointer->Watch(_impl->db.getHandle());
  } catch (const std::exception& e) {
    // SQLite's own checkpoints inside the commits stay: slower, as safe.
    engine::Log::Warning("database \"" + _file.string() + "\": checkpoints stay in the frame: " + e.what());
  }
}

void SqlDatabase::Execute(std::string_view sql, std::span<const SqlValue> params) {
  try {
    SQLite::Statement& statement = _impl->Prepare(sql);
    ResetOnExit reset{statement};
    Bind(statement, params);
    while (statement.executeStep()) {
    }
  } catch (const SQLite::Exception& e) {
    Fail(_file, sql, e);
  }
}

void SqlDatabase::Execute(std::string_view sql, std::initializer_list<SqlValue> params) {
  Execute(sql, std::span<const SqlValue>(params.begin(), params.size()));
}

std::vector<SqlRow> SqlDatabase::Query(std::string_view sql, std::span<const SqlValue> params) {
  std::vector<SqlRow> rows;
  try {
    SQLite::Statement& statement = _impl->Prepare(sql);
    ResetOnExit reset{statement};
    Bind(statement, params);
    while (statement.executeStep()) rows.push_back(ReadRow(statement));
  } catch (const SQLite::Exception& e) {
    Fail(_file, sql, e);
  }
  return rows;
}

std::vector<SqlRow> SqlDatabase::Query(std::string_view sql, std::initializer_list<SqlValue> params) {
  return Query(sql, std::span<const SqlValue>(params.begin(), params.size()));
}

std::optional<SqlRow> SqlDatabase::QueryFirst(std::string_view sql, std::span<const SqlValue> params) {
  try {
    SQLite::Statement& statement = _impl->Prepare(sql);
    ResetOnExit reset{statement};
    Bind(statement, params);
    if (statement.executeStep()) return ReadRow(statement);
  } catch (const SQLite::Exception& e) {
    Fail(_file, sql, e);
  }
  return std::nullopt;
}

std::optional<SqlRow> SqlDatabase::QueryFirst(std::string_view sql, std::initializer_list<SqlValue> params) {
  return QueryFirst(sql, std::span<const SqlValue>(params.begin(), params.size()));
}

bool SqlDatabase::HasRow(std::string_view sql, std::span<const SqlValue> params) {
  try {
    SQLite::Statement& statement = _impl->Prepare(sql);
    ResetOnExit reset{statement};
    Bind(statement, params);
    return statement.executeStep();
  } catch (const SQLite::Exception& e) {
    Fail(_file, sql, e);
  }
}

bool SqlDatabase::HasRow(std::string_view sql, std::initializer_list<SqlValue> params) {
  return HasRow(sql, std::span<const SqlValue>(params.begin(), params.size()));
}

void SqlDatabase::Insert(std::string_view table, const SqlRow& record) {
  // Table and column names come from the code's records; values are bound.
  std::string sql = "INSERT INTO " + QuoteIdentifier(table) + " (";
  std::string placeholders;
  std::vector<SqlValue> values;
  values.reserve(record.columns.size());
  for (const auto& column : record.columns) {
    if (!values.empty()) {
      sql += ", ";
      placeholders += ", ";
    }
    sql += QuoteIdentifier(column.name);
    placeholders += '?';
    values.push_back(column.value);
  }
  sql += ") VALUES (" + placeholders + ")";
  Execute(sql, values);
}

void SqlDatabase::RunInTransaction(const std::function<void()>& work) {
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    try {
      Execute("ROLLBACK");
    } catch (const SqlDatabaseException&) {
      // SQLite may already have rolled back on its own; the first error is the one to report.
    }
    throw;
  }
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
