#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/storage/IDocumentDB.h"
#include "core/storage/ISQLRawString.h"
#include "engine/inject/ITickable.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

class SqlDatabase;

/// The persistent IDocumentDB over the table "Document" of one SqlDatabase.
/// Reads are served from a cache after the first; Set only updates the cache
/// and queues the key; the queue reaches the database at the next Flush
/// (every frame through Tick), all keys of one flush in one transaction.
/// Values are stored as text by their exact kind (floats in the invariant
/// format whatever the process locale) with a per-row integrity hash.
/// Main thread only.
class DocumentDB final : public IDocumentDB, public engine::ITickable {
 public:
  /// Builds the store over dbManager (which must outlive it) with the 64-bit
  /// integrity key `hash`, creating the table when missing. Errors of the
  /// database leave the constructor.
  DocumentDB(SqlDatabase& dbManager, std::int64_t hash);
  ~DocumentDB() override;

  /// Whether the database holds a non-empty verified row for key; neither the
  /// cache nor pending writes count.
  bool Contain(const std::string& key) override;
  /// Deletes every row at once; the read cache and pending writes stay, so
  /// they answer reads and are written again at the next flush.
  void RemoveAll() override;
  void ReadOnlyMode(bool readOnly) override;

  /// The per-frame flush (see TryFlush).
  void Tick() override;

  /// Writes the latest value of every key set since the last flush, one row
  /// per key, in one transaction. When the write fails the error is rethrown
  /// and every pending key stays queued for the next flush.
  void Flush();

  /// Flush that never throws: a failure is reported to engine::SaveHealth
  /// (logged once with its reason, the run marked as failed) and the values
  /// stay queued and cached, to be written at the next flush; a later
  /// success says that saving works again. Returns whether everything
  /// pending was written. Call it on quit and focus loss too, so the last
  /// frame's values are kept.
  bool TryFlush();

 private:
  struct Entry {
    DocumentValue value;
    bool pending = false;
  };
  using Cache = std::unordered_map<std::string, Entry>;

  const DocumentValue& GetValue(const std::string& key, const DocumentValue& def,
                                const DocumentRange* range) override;
  void SetValue(const std::string& key, DocumentValue data) override;

  DocumentValue Fetch(const std::string& key, const DocumentValue& def);
  static void Persiste(const DocumentValue& value, std::string& text);

  static DocumentValue GetInt(const std::string& text, std::int32_t def);
  static DocumentValue GetLong(const std::string& text, std::int64_t def);
  static DocumentValue GetFloat(const std::string& text, float def);
  static DocumentValue GetBoolean(const std::string& text, bool def);
  static DocumentValue GetGeneric(std::string text, const DocumentValue& def);

  std::unique_ptr<ISQLRawString> _rawString;
  bool _readOnlyMode = false;
  /// Every value read or set during the run, in its own kind.
  Cache _cache;
  /// Entries of _cache set since the last flush; their cached value is the
  /// latest one set (node pointers stay valid: entries are never erased).
  std::vector<Cache::value_type*> _persistanceCache;
  /// Reused between flushes so a steady frame allocates little.
  std::vector<SQLRawStringRow> _batch;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
