#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace engine::rx::detail {

/// The subscriber list and delivery shared by `Subject` and `BehaviorSubject`.
///
/// The list is copy-on-write: subscribing and ending a subscription while a
/// delivery runs build a new list, so a delivery walks the list current at
/// its start (its snapshot) and allocates nothing. A delivery skips
/// subscriptions ended while it runs; a subscriber added while it runs is
/// not in its snapshot. With no delivery running, the list is changed in
/// place, so ending a subscription allocates nothing.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  class Node final : public DisposeState {
   public:
    Node(Observer<T> observer, std::weak_ptr<SubjectCore> owner)
        : cell(std::move(observer)), owner_(std::move(owner)) {}

    ObserverCell<T> cell;

    /// The subject ended or went away: nothing more, no removal needed.
    void EndByOwner() {
      MarkDisposed();
      cell.Stop();
    }
    void CompleteByOwner() {
      MarkDisposed();
      cell.Completed();
    }

   protected:
    void OnDispose() override {
      if (auto owner = owner_.lock()) owner->Remove(this);
      cell.Stop();
    }

   private:
    std::weak_ptr<SubjectCore> owner_;
  };
  using List = std::vector<std::shared_ptr<Node>>;

  SubjectCore() = default;
  SubjectCore(const SubjectCore&) = delete;
  SubjectCore& operator=(const SubjectCore&) = delete;
  virtual ~SubjectCore() {
    if (list_) {
      for (const auto& node : *list_) node->EndByOwner();
    }
  }

  /// Appends a subscriber at the end of a new list.
  std::shared_ptr<Node> Add(Observer<T> observer) {
    auto node = std::make_shared<Node>(std::move(observer), this->weak_from_this());
    if (Unshared()) {
      list_->push_back(node);
      return node;
    }
    auto next = std::make_shared<List>();
    next->reserve((list_ ? list_->size() : 0) + 1);
    if (list_) next->assign(list_->begin(), list_->end());
    next->push_back(node);
    list_ = std::move(next);
    return node;
  }

  void Remove(const Node* node) {
    if (!list_) return;
    auto it = std::find_if(list_->begin(), list_->end(), [node](const auto& n) { return n.get() == node; });
    if (it == list_->end()) return;
    if (Unshared()) {
      list_->erase(it);
      return;
    }
    if (list_->size() == 1) {
      list_.reset();
      return;
    }
    auto next = std::make_shared<List>();
    next->reserve(list_->size() - 1);
    next->insert(next->end(), list_->begin(), it);
    next->insert(next->end(), std::next(it), list_->end());
    list_ = std::move(next);
  }

  /// Hands `value` to every subscriber of the current list, in subscription
  /// order. Exceptions of a handler propagate; the rest are then skipped.
  void Deliver(const T& value) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const auto& node : *snapshot) node->cell.Next(value);
  }

  /// Ends every subscription with its end handler; later calls do nothing.
  void Complete() {
    if (completed_) return;
    completed_ = true;
    std::shared_ptr<const List> snapshot = std::move(list_);
    list_.reset();
    if (!snapshot) return;
    for (const auto& node : *snapshot) node->CompleteByOwner();
  }

  bool Completed() const { return completed_; }
  bool HasObservers() const { return list_ && !list_->empty(); }

 private:
  /// True when no delivery holds the list as its snapshot.
  bool Unshared() const { return list_ && list_.use_count() == 1; }

  std::shared_ptr<List> list_;
  bool completed_ = false;
};

}  // namespace engine::rx::detail
