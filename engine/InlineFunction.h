#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 64>
class InlineFunction;

namespace detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
template <class T>
struct IsInlineFunction : std::false_type {};
template <class S, std::size_t N>
struct IsInlineFunction<InlineFunction<S, N>> : std::true_type {};
}  // namespace detail

/// A copyable callable like `std::function`, which keeps a callable of up to
/// `Capacity` bytes inside itself instead of on the heap: making, copying
/// and moving one then allocate nothing (a larger callable goes to the heap,
/// as with `std::function`). For callbacks made on hot paths, whose captures
/// (a shared pointer, a handle or two) are past `std::function`'s own room.
///
/// Made from an empty `std::function`, another empty `InlineFunction` or a
/// null pointer, it is empty; calling an empty one throws
/// `std::bad_function_call`. A moved-from one is empty.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  static_assert(Capacity >= sizeof(void*), "room for at least the pointer to a callable on the heap");

  // What it can hold: a copyable callable of the signature, other than itself.
  template <class D>
  static constexpr bool kTakes = !std::is_same_v<D, InlineFunction> && std::is_copy_constructible_v<D> &&
                                 std::is_invocable_r_v<R, D&, Args...>;

 public:
  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}

  template <class F, std::enable_if_t<kTakes<std::decay_t<F>>, int> = 0>
  InlineFunction(F&& f) {
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || detail::IsStdFunction<D>::value ||
                  detail::IsInlineFunction<D>::value)
      if (!f) return;
    if constexpr (kFitsInside<D>) {
      ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
      ops_ = &kInsideOps<D>;
    } else {
      D* held = new D(std::forward<F>(f));
      ::new (static_cast<void*>(buffer_)) D*(held);
      ops_ = &kHeapOps<D>;
    }
  }

  InlineFunction(const InlineFunction& other) : ops_(nullptr) {
    if (other.ops_) other.ops_->copy(buffer_, other.buffer_);
    ops_ = other.ops_;
  }
  InlineFunction(InlineFunction&& other) noexcept { Take(other); }
  ~InlineFunction() { Clear(); }

  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) *this = InlineFunction(other);
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Clear();
    return *this;
  }
  template <class F, std::enable_if_t<kTakes<std::decay_t<F>>, int> = 0>
  InlineFunction& operator=(F&& f) {
    return *this = InlineFunction(std::forward<F>(f));
  }

  /// Calls the callable (as a non-const lvalue, as `std::function` does).
  R operator()(Args... args) const {
    if (!ops_) throw std::bad_function_call();
    return ops_->invoke(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
  }
  explicit operator bool() const noexcept { return ops_ != nullptr; }
  friend bool operator==(const InlineFunction& f, std::nullptr_t) noexcept { return !f; }

  /// True when a callable of type F is kept inside, not on the heap.
  template <class F>
  static constexpr bool FitsInside() {
    return kFitsInside<std::decay_t<F>>;
  }

 private:
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*copy)(void* to, const void* from);
    /// Moves the callable to `to` and ends the one at `from`.
    void (*move)(void* to, void* from) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  // Kept inside only when a move cannot throw, so moving stays noexcept.
  template <class D>
  static constexpr bool kFitsInside =
      sizeof(D) <= Capacity &&
      alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

  template <class D>
  static constexpr Ops kInsideOps = {
      [](void* s, Args&&... args) -> R {
        return std::invoke(*static_cast<D*>(s), std::forward<Args>(args)...);
      },
      [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
      [](void* to, void* from) noexcept {
        ::new (to) D(std::move(*static_cast<D*>(from)));
        static_cast<D*>(from)->~D();
      },
      [](void* s) noexcept { static_cast<D*>(s)->~D(); },
  };
  template <class D>
  static constexpr Ops kHeapOps = {
      [](void* s, Args&&... args) -> R {
        return std::invoke(**static_cast<D**>(s), std::forward<Args>(args)...);
      },
      [](void* to, const void* from) { ::new (to) D*(new D(**static_cast<D* const*>(from))); },
      [](void* to, void* from) noexcept { ::new (to) D*(*static_cast<D**>(from)); },
      [](void* s) noexcept { delete *static_cast<D**>(s); },
  };

  void Take(InlineFunction& other) noexcept {
    ops_ = other.ops_;
    if (!ops_) return;
    ops_->move(buffer_, other.buffer_);
    other.ops_ = nullptr;
  }
  void Clear() noexcept {
    const Ops* ops = ops_;
    ops_ = nullptr;
    if (ops) ops->destroy(buffer_);
  }

  alignas(std::max_align_t) unsigned char buffer_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
