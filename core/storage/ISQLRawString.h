#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// One row to write: a key and its stored text.
struct SQLRawStringRow {
  std::string_view key;
  std::string value;
};

/// The store's text table: one verified text per key.
class ISQLRawString {
 public:
  virtual ~ISQLRawString() = default;

  /// The text stored under key; empty when the row is missing or fails its hash.
  virtual std::string Get(std::string_view key) = 0;
  /// Stores value under key with its hash, updating the row or inserting one.
  virtual void Set(std::string_view key, std::string_view value) = 0;
  /// Stores every row as one atomic change: afterwards, or after a crash or
  /// an error (which is rethrown), every row is either all new or as before.
  virtual void SetMany(std::span<const SQLRawStringRow> rows) = 0;
  /// Deletes every row.
  virtual void RemoveAll() = 0;
  /// Number of rows in the table.
  virtual int Count() = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
