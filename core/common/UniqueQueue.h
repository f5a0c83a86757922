#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_set>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

/// A first-in first-out queue that holds each element at most once; a set
/// beside the queue decides membership, so `Enqueue` and `Contains` cost a
/// hash lookup. Iterates front to back. Main thread only.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class UniqueQueue {
 public:
  /// Appends `item` unless an equal element is queued already.
  void Enqueue(const T& item) {
    if (_set.insert(item).second) _queue.push_back(item);
  }
  /// Removes and returns the front element; throws
  /// engine::InvalidOperationException on an empty queue.
  T Dequeue() {
    ThrowIfEmpty();
    T item = std::move(_queue.front());
    _queue.pop_front();
    _set.erase(item);
    return item;
  }
  /// The front element; throws engine::InvalidOperationException on an empty queue.
  const T& Peek() const {
    ThrowIfEmpty();
    return _queue.front();
  }
  bool Contains(const T& item) const { return _set.count(item) > 0; }
  std::size_t Count() const { return _queue.size(); }
  void Clear() {
    _queue.clear();
    _set.clear();
  }

  auto begin() const { return _queue.cbegin(); }
  auto end() const { return _queue.cend(); }

 private:
  void ThrowIfEmpty() const {
    if (_queue.empty()) throw engine::InvalidOperationException("queue is empty");
  }

  std::deque<T> _queue;
  std::unordered_set<T, Hash, Equal> _set;
};

}  // namespace Quenvar::SDK
