#include "engine/rx/Disposable.h"

#include <utility>

namespace engine::rx {
namespace {

class ActionDisposeState final : public detail::DisposeState {
 public:
  explicit ActionDisposeState(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void OnDispose() override {
    // Moved out first so the action may drop the last copy of this handle.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) action();
  }

 private:
  std::function<void()> action_;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
  return Disposable(std::make_shared<ActionDisposeState>(std::move(onDispose)));
}

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Taken out first: an item's disposal may Add to (or Dispose) this composite.
  std::vector<Disposable> items = std::move(items_);
  items_.clear();
  for (const auto& item : items) item.Dispose();
}

}  // namespace engine::rx
