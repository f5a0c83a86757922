#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Quenvar::SDK {

/// An item picked in groups; T is its group id.
template <class T>
class IPickable {
 public:
  virtual ~IPickable() = default;
  virtual void Pick() = 0;
  /// The pick was undone (an item of another group came in between).
  virtual void UnPick() = 0;
  /// The item's group was completed.
  virtual void Consume() = 0;
  virtual T GroupId() const = 0;
};

/// Collects picked items until a whole group of one id is picked.
template <class T>
class IPickGroup {
 public:
  virtual ~IPickGroup() = default;
  virtual void Pick(IPickable<T>& item) = 0;
  virtual engine::rx::Observable<bool> IsGroupPickedObservable() const = 0;
  virtual std::vector<IPickable<T>*> GetAll() const = 0;
};

/// Picks items one by one: an item of another group than the last one
/// unpicks the whole stack; `groupSize` items of one group are consumed
/// together, the last picked first. Items are not owned and must stay alive
/// while picked.
template <class T>
class PickGroup final : public IPickGroup<T> {
 public:
  explicit PickGroup(std::int32_t groupSize) : _groupSize(groupSize) {
    _stack.reserve(static_cast<std::size_t>(std::max(groupSize, 0)));
  }

  /// Throws InvalidOperationException "Try to pick a already picked item",
  /// changing nothing, for an item already on the stack.
  void Pick(IPickable<T>& item) override {
    if (std::find(_stack.begin(), _stack.end(), &item) != _stack.end())
      throw engine::InvalidOperationException("Try to pick a already picked item");
    if (!_stack.empty() && !(item.GroupId() == _stack.back()->GroupId())) Drain(&IPickable<T>::UnPick);
    _stack.push_back(&item);
    item.Pick();
    if (static_cast<std::int32_t>(_stack.size()) >= _groupSize) Drain(&IPickable<T>::Consume);
  }

  /// A stream that never delivers.
  engine::rx::Observable<bool> IsGroupPickedObservable() const override {
    return _subjectIsGroupPicked.AsObservable();
  }

  /// Throws NotImplementedException.
  std::vector<IPickable<T>*> GetAll() const override {
    throw engine::NotImplementedException("PickGroup::GetAll is not implemented");
  }

 private:
  // Pops every item, top first, each before it is told.
  void Drain(void (IPickable<T>::*tell)()) {
    while (!_stack.empty()) {
      IPickable<T>* top = _stack.back();
      _stack.pop_back();
      (top->*tell)();
    }
  }

  std::vector<IPickable<T>*> _stack;
  std::int32_t _groupSize;
  engine::rx::Subject<bool> _subjectIsGroupPicked;
};

}  // namespace Quenvar::SDK
