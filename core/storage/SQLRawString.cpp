#include "core/storage/SQLRawString.h"

#include <charconv>

#include "core/storage/SqlDatabase.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

namespace {

/// A column read as text: NULL (or a missing column) is the empty text.
std::string AsText(const SqlValue* value) {
  if (value == nullptr) return {};
  if (const auto* s = std::get_if<std::string>(value)) return *s;
  char buffer[32];
  std::to_chars_result r{};
  if (const auto* i = std::get_if<std::int64_t>(value)) {
    r = std::to_chars(buffer, buffer + sizeof buffer, *i);
  } else if (const auto* d = std::get_if<double>(value)) {
    r = std::to_chars(buffer, buffer + sizeof buffer, *d);
  } else {
    return {};
  }
  return std::string(buffer, r.ptr);
}

}  // namespace

SQLRawString::SQLRawString(SqlDatabase& db, DocumentHash hash) : _db(db), _hash(hash) { CreateTableIfNeed(); }

void SQLRawString::CreateTableIfNeed() {
  if (_db.Query(SQL_CHECK_TABLE_EXISTE).empty()) _db.Execute(SQL_CREATE_TABLE);
}

std::string SQLRawString::Get(std::string_view key) {
  const auto row = _db.QueryFirst(SQL_BY_KEY, {SqlValue(std::string(key))});
  if (!row) return {};
  Document doc{AsText(row->Get("key")), AsText(row->Get("data")), 0};
  const SqlValue* stored = row->Get("hash");
  const auto* hash = stored != nullptr ? std::get_if<std::int64_t>(stored) : nullptr;
  if (hash == nullptr || !_hash.Verify(doc, *hash)) return {};
  return std::move(doc.data);
}

void SQLRawString::Set(std::string_view key, std::string_view value) {
  const std::int64_t hash = _hash.Get(key, value);
  SqlValue keyValue{std::string(key)};
  if (_db.HasRow(SQL_BY_KEY, {keyValue})) {
    _db.Execute(SQL_UPDATE, {SqlValue(std::string(value)), SqlValue(hash), keyValue});
  } else {
    SqlRow record;
    record.columns = {{"key", std::move(keyValue)}, {"data", std::string(value)}, {"hash", hash}};
    _db.Insert("Document", record);
  }
}

void SQLRawString::SetMany(std::span<const SQLRawStringRow> rows) {
  _db.RunInTransaction([&] {
    for (const auto& row : rows) Set(row.key, row.value);
  });
}

void SQLRawString::RemoveAll() { _db.Execute(SQL_REMOVE_ALL); }

int SQLRawString::Count() {
  const auto row = _db.QueryFirst(SQL_COUNT);
  if (!row || row->columns.empty()) return 0;
  const auto* count = std::get_if<std::int64_t>(&row->columns.front().value);
  return count != nullptr ? static_cast<int>(*count) : 0;
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
