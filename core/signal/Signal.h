#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/signal/ISignal.h"

namespace Quenvar::SDK {

/// The program's signal bus; the composition root creates one and binds it
/// as `ISignal`.
class Signal final : public ISignal {
 public:
  /// An empty slot table; this bus becomes `Instance()`.
  Signal();
  /// Clears `Instance()` when it is this bus.
  ~Signal() override;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// The bus constructed last, or null once that bus is destroyed (or before
  /// any). Components receive the bus by injection instead.
  static Signal* Instance();

  ISignalEntry& GetSignalEntry(std::type_index type, EntryFactory factory) override;

 private:
  std::unordered_map<std::type_index, std::unique_ptr<ISignalEntry>> _generic;
  static Signal* _instance;
};

}  // namespace Quenvar::SDK
