#include "core/common/DisposableList.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace Quenvar::SDK {

DisposableList::DisposableList(int startCapacity) {
  if (startCapacity > 0) _items.reserve(static_cast<std::size_t>(startCapacity));
}

DisposableList::~DisposableList() {
  // A destructor must not throw: keep going past a failing item.
  while (!_items.empty()) {
    try {
      Dispose();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("DisposableList: ") + e.what());
    }
  }
}

void DisposableList::Dispose() {
  std::size_t i = 0;
  try {
    // By index and by copy: a disposal may add to the list and move its storage.
    for (; i < _items.size(); ++i) {
      engine::rx::Disposable item = _items[i];
      item.Dispose();
    }
  } catch (...) {
    _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(i + 1));
    throw;
  }
  _items.clear();
}

}  // namespace Quenvar::SDK
