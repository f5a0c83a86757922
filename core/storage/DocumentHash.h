#pragma once
#include <cstdint>
#include <string_view>

#include "core/storage/Document.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// The per-row integrity hash: over the UTF-16 code units of key, a fixed
/// two-character separator and data, h starts at the hash key and becomes
/// (h + c) × hash key for each unit c, wrapping in 64 bits. The key and the
/// separator must never change between releases: rows written under other
/// values read as absent.
class DocumentHash {
 public:
  /// The separator between key and data; part of every stored hash, never change it.
  static constexpr std::u16string_view kSeparator = u"~|";

  /// Hashes with `key` as the 64-bit hash key.
  explicit DocumentHash(std::int64_t key) : _key(key) {}

  /// The hash of doc's key and data (UTF-8; invalid bytes count as U+FFFD).
  std::int64_t Get(const Document& doc) const;
  /// The same over a key and data given as views.
  std::int64_t Get(std::string_view key, std::string_view data) const;
  /// True when hash equals Get(doc).
  bool Verify(const Document& doc, std::int64_t hash) const { return hash == Get(doc); }

 private:
  std::int64_t _key;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
