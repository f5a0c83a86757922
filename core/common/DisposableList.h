#pragma once
#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace Quenvar::SDK {

/// Subscriptions released together, in the order they were added. Unlike
/// `engine::rx::CompositeDisposable` it is reusable: after `Dispose` it can
/// be filled and disposed again (one list per tutorial step run). Main
/// thread only.
class DisposableList {
 public:
  /// An empty list with room for `startCapacity` items.
  explicit DisposableList(int startCapacity = 0);
  DisposableList(const DisposableList&) = delete;
  DisposableList& operator=(const DisposableList&) = delete;
  /// Disposes what is still held; an item that throws is logged, the rest
  /// are still disposed.
  ~DisposableList();

  /// Appends one item.
  void Add(engine::rx::Disposable item) { _items.push_back(std::move(item)); }
  /// Disposes every held item in insertion order, then empties the list.
  /// An item that throws stops the pass and the exception leaves the call:
  /// the items after it stay held and undisposed, so a later `Dispose`
  /// finishes the job. Items added by a disposal are disposed in the same
  /// pass.
  void Dispose();
  /// Items held.
  std::size_t Count() const { return _items.size(); }

 private:
  std::vector<engine::rx::Disposable> _items;
};

}  // namespace Quenvar::SDK
