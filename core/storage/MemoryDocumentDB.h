#pragma once
#include <unordered_map>

#include "core/storage/IDocumentDB.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

/// IDocumentDB kept in memory for one run: no text, no hash, no persistence.
class MemoryDocumentDB final : public IDocumentDB {
 public:
  MemoryDocumentDB() = default;

  /// Whether key was set (whatever the value, the empty string included).
  bool Contain(const std::string& key) override;
  void RemoveAll() override;
  void ReadOnlyMode(bool readOnly) override;

 private:
  const DocumentValue& GetValue(const std::string& key, const DocumentValue& def,
                                const DocumentRange* range) override;
  void SetValue(const std::string& key, DocumentValue data) override;

  std::unordered_map<std::string, DocumentValue> _dico;
  bool _isReadyOnly = false;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage
