#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine::rx {

namespace detail {

/// Shared state behind a `Disposable`: stream implementations derive from it
/// so that a subscription needs one allocation, not two.
class DisposeState {
 public:
  virtual ~DisposeState() = default;

  /// Ends the subscription once; later calls do nothing.
  void Dispose() {
    if (MarkDisposed()) OnDispose();
  }
  /// True once disposed (or once the stream ended by itself).
  bool IsDisposed() const { return disposed_; }

 protected:
  /// Runs once, on the first `Dispose`.
  virtual void OnDispose() = 0;
  /// Marks the state disposed without running `OnDispose`; false when it
  /// already was (used when a stream ends by itself).
  bool MarkDisposed() {
    if (disposed_) return false;
    disposed_ = true;
    return true;
  }

 private:
  bool disposed_ = false;
};

}  // namespace detail

/// A copyable handle to one subscription (or any resource to release).
/// Copies share the state, so disposing any copy disposes all. Dropping a
/// handle does not dispose it: the subscription lives on until disposed or
/// until its stream ends.
class Disposable {
 public:
  /// The empty handle: `Dispose` does nothing and `IsDisposed` is true,
  /// since nothing is held.
  Disposable() = default;
  /// Wraps stream state; used by stream implementations.
  explicit Disposable(std::shared_ptr<detail::DisposeState> state) : state_(std::move(state)) {}

  /// A handle that calls `onDispose` once, on its first `Dispose`.
  static Disposable Create(std::function<void()> onDispose);
  /// Same as the default handle.
  static Disposable Empty() { return Disposable(); }

  /// Releases what the handle holds; idempotent, safe to call from inside
  /// the subscription's own handler.
  void Dispose() const {
    // A local owner: disposal may destroy the object holding this handle.
    if (auto state = state_) state->Dispose();
  }
  /// True once disposed or when the stream ended; true for the empty handle.
  bool IsDisposed() const { return !state_ || state_->IsDisposed(); }

 private:
  std::shared_ptr<detail::DisposeState> state_;
};

/// Handles released together. Not copyable: one owner ends them.
/// The destructor does not dispose (the owner decides when).
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  CompositeDisposable(CompositeDisposable&&) = default;
  CompositeDisposable& operator=(CompositeDisposable&&) = default;
  ~CompositeDisposable() = default;

  /// Keeps `item`; once this composite is disposed, disposes `item` at once.
  void Add(Disposable item);
  /// Disposes every item in insertion order and drops them; idempotent.
  void Dispose();
  /// True after `Dispose`.
  bool IsDisposed() const { return disposed_; }
  /// Items held (0 after `Dispose`).
  std::size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine::rx
