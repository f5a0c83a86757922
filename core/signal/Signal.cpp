#include "core/signal/Signal.h"

#include <utility>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

Signal* Signal::_instance = nullptr;

Signal::Signal() { _instance = this; }

Signal::~Signal() {
  if (_instance == this) _instance = nullptr;
}

Signal* Signal::Instance() { return _instance; }

ISignalEntry& Signal::GetSignalEntry(std::type_index type, EntryFactory factory) {
  auto it = _generic.find(type);
  if (it != _generic.end()) return *it->second;
  auto entry = factory ? factory() : nullptr;
  if (!entry) throw engine::ArgumentException("signal slot factory made no slot");
  return *_generic.emplace(type, std::move(entry)).first->second;
}

}  // namespace Quenvar::SDK
