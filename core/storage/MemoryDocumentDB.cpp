#include "core/storage/MemoryDocumentDB.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

bool MemoryDocumentDB::Contain(const std::string& key) { return _dico.contains(key); }

void MemoryDocumentDB::RemoveAll() { _dico.clear(); }

void MemoryDocumentDB::ReadOnlyMode(bool readOnly) { _isReadyOnly = readOnly; }

// Values here come from the code of this run, never from storage: no range to hold.
const DocumentValue& MemoryDocumentDB::GetValue(const std::string& key, const DocumentValue& def,
                                                const DocumentRange*) {
  const auto it = _dico.find(key);
  return it == _dico.end() ? def : it->second;
}

void MemoryDocumentDB::SetValue(const std::string& key, DocumentValue data) {
  if (_isReadyOnly) return;
  _dico.insert_or_assign(key, std::move(data));
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
