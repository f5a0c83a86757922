#include "core/storage/DocumentDB.h"

#include <charconv>
#include <system_error>

#include "core/storage/DocumentHash.h"
#include "core/storage/SQLRawString.h"
#include "core/storage/SqlDatabase.h"
#include "engine/log/Log.h"
#include "engine/platform/SaveHealth.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

namespace {

/// Parses the whole text as a number; false when any of it is not one.
template <class N>
bool ParseWhole(const std::string& text, N& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

template <class N>
void AppendNumber(N value, std::string& text) {
  char buffer[48];
  // Shortest round-trip form, '.' as decimal point, independent of the locale.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.assign(buffer, r.ptr);
}

}  // namespace

DocumentDB::DocumentDB(SqlDatabase& dbManager, std::int64_t hash)
    : _rawString(std::make_unique<SQLRawString>(dbManager, DocumentHash(hash))) {
  _persistanceCache.reserve(64);
  _batch.reserve(64);
}

DocumentDB::~DocumentDB() = default;

const DocumentValue& DocumentDB::GetValue(const std::string& key, const DocumentValue& def,
                                          const DocumentRange* range) {
  if (const auto it = _cache.find(key); it != _cache.end()) return it->second.value;
  DocumentValue value = Fetch(key, def);
  if (range != nullptr && range->contains && !range->contains(value)) {
    // A row with a valid hash may still hold a value no release writes
    // (edited with the hash recomputed, or left by a fault): the code never
    // sees it. Said once: the default is cached in its place.
    std::string stored, fallback;
    Persiste(value, stored);
    Persiste(def, fallback);
    engine::Log::Warning("stored value \"" + stored + "\" of \"" + key + "\" is outside " + range->text +
                         "; it reads as " + fallback);
    value = def;
  }
  // The default is cached too, so later reads with another default return this one.
  return _cache.try_emplace(key, Entry{std::move(value)}).first->second.value;
}

void DocumentDB::SetValue(const std::string& key, DocumentValue data) {
  if (_readOnlyMode) return;
  auto& node = *_cache.try_emplace(key).first;
  node.second.value = std::move(data);
  if (!node.second.pending) {
    node.second.pending = true;
    _persistanceCache.push_back(&node);
  }
}

bool DocumentDB::Contain(const std::string& key) { return !_rawString->Get(key).empty(); }

void DocumentDB::RemoveAll() { _rawString->RemoveAll(); }

void DocumentDB::ReadOnlyMode(bool readOnly) { _readOnlyMode = readOnly; }

void DocumentDB::Tick() { TryFlush(); }

bool DocumentDB::TryFlush() {
  if (_persistanceCache.empty()) return true;
  try {
    Flush();
  } catch (const SqlDatabaseException& e) {
    engine::SaveHealth::Failed(e.what());
    return false;
  }
  engine::SaveHealth::Saved();
  return true;
}

void DocumentDB::Flush() {
  if (_persistanceCache.empty()) return;
  _batch.resize(_persistanceCache.size());
  for (std::size_t i = 0; i < _persistanceCache.size(); ++i) {
    _batch[i].key = _persistanceCache[i]->first;
    Persiste(_persistanceCache[i]->second.value, _batch[i].value);
  }
  _rawString->SetMany(_batch);  // throws with the queue intact, so the next flush retries
  for (auto* node : _persistanceCache) node->second.pending = false;
  _persistanceCache.clear();
}

DocumentValue DocumentDB::Fetch(const std::string& key, const DocumentValue& def) {
  std::string text = _rawString->Get(key);
  return std::visit(
      [&](const auto& d) -> DocumentValue {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, std::int32_t>) {
          return GetInt(text, d);
        } else if constexpr (std::is_same_v<D, std::int64_t>) {
          return GetLong(text, d);
        } else if constexpr (std::is_same_v<D, float>) {
          return GetFloat(text, d);
        } else if constexpr (std::is_same_v<D, bool>) {
          return GetBoolean(text, d);
        } else {
          return GetGeneric(std::move(text), def);
        }
      },
      def);
}

void DocumentDB::Persiste(const DocumentValue& value, std::string& text) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> ||
                      std::is_same_v<V, float>) {
          AppendNumber(v, text);
        } else if constexpr (std::is_same_v<V, bool>) {
          text.assign(v ? "1" : "0");
        } else if constexpr (std::is_same_v<V, std::string>) {
          text.assign(v);
        } else {
          text.assign(v.json);
        }
      },
      value);
}

// A text that passes its hash but does not parse as the kind asked for reads
// as the default, like a damaged row.
DocumentValue DocumentDB::GetInt(const std::string& text, std::int32_t def) {
  std::int32_t v = 0;
  return !text.empty() && ParseWhole(text, v) ? v : def;
}

DocumentValue DocumentDB::GetLong(const std::string& text, std::int64_t def) {
  std::int64_t v = 0;
  return !text.empty() && ParseWhole(text, v) ? v : def;
}

DocumentValue DocumentDB::GetFloat(const std::string& text, float def) {
  float v = 0.f;
  return !text.empty() && ParseWhole(text, v) ? v : def;
}

DocumentValue DocumentDB::GetBoolean(const std::string& text, bool def) {
  if (text.empty()) return def;
  return text == "1";
}

DocumentValue DocumentDB::GetGeneric(std::string text, const DocumentValue& def) {
  if (text.empty()) return def;
  if (std::holds_alternative<std::string>(def)) return DocumentValue(std::move(text));
  const auto& record = std::get<DocumentRecord>(def);
  if (!record.kind->parses(text)) return def;
  return DocumentRecord{record.kind, std::move(text)};
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
