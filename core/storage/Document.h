#pragma once
#include <cstdint>
#include <string>

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// One row of the store's table "Document" (the record and the table share the name).
struct Document {
  /// The document key; the table's primary key (VARCHAR(140)).
  std::string key;
  /// The value's stored text.
  std::string data;
  /// The row's integrity hash (see DocumentHash).
  std::int64_t hash = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
