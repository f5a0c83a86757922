#include "engine/ui/Scroller.h"

#include <algorithm>

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::ui {

void Scroller::Update() {
  if (reloadPending_ && Delegate()) ReloadData(0);
}

void Scroller::Delegate(IScrollerDelegate* delegate) {
  delegate_ = delegate;
  auto* object = dynamic_cast<Object*>(delegate);
  delegateLife_ = object ? object->LifeToken() : nullptr;
  reloadPending_ = delegate != nullptr;
}

GameObject& Scroller::GetCellView(const GameObject& cellTemplate) {
  std::erase_if(made_, [](const Made& m) { return !m.view; });
  for (Made& m : made_)
    if (!m.inUse && m.from.get() == &cellTemplate) {
      m.inUse = true;
      return *m.view;
    }
  GameObject& copy = gameObject().scene().container().InstantiateObject(cellTemplate, &transform());
  made_.push_back({Handle<GameObject>(copy), Handle<const GameObject>(cellTemplate), true});
  return copy;
}

void Scroller::ReloadData(float scrollPositionFactor) {
  IScrollerDelegate* delegate = Delegate();
  if (!delegate) throw InvalidOperationException("the scroller " + gameObject().name() + " has no delegate");
  if (!dynamic_cast<RectTransform*>(&transform()))
    throw InvalidOperationException("the scroller " + gameObject().name() + " needs a RectTransform");
  reloadPending_ = false;
  for (Row& r : active_) Recycle(r.view.get());
  active_.clear();
  offsets_.clear();
  sizes_.clear();
  int n = delegate->GetNumberOfCells(*this);
  float y = 0;
  for (int i = 0; i < n; ++i) {
    float s = delegate->GetCellViewSize(*this, i);
    offsets_.push_back(y);
    sizes_.push_back(s);
    y += s + spacing;
  }
  scrollPosition_ = std::clamp(scrollPositionFactor, 0.f, 1.f) * ScrollSize();
  Refresh();
}

void Scroller::SetScrollPosition(float position) {
  scrollPosition_ = std::clamp(position, 0.f, ScrollSize());
  if (Delegate()) Refresh();
}

float Scroller::ScrollSize() const {
  if (offsets_.empty()) return 0;
  return std::max(0.f, offsets_.back() + sizes_.back() - ViewportHeight());
}

GameObject* Scroller::GetActiveView(int dataIndex) const {
  for (const Row& r : active_)
    if (r.dataIndex == dataIndex) return r.view.get();
  return nullptr;
}

float Scroller::ViewportHeight() const {
  auto* rt = dynamic_cast<const RectTransform*>(&transform());
  return rt ? rt->size().y : 0.f;
}

void Scroller::Refresh() {
  IScrollerDelegate* delegate = Delegate();
  const float top = scrollPosition_;
  const float bottom = top + ViewportHeight();
  auto inSight = [&](int i) {
    return sizes_[i] > 0 && offsets_[i] < bottom && offsets_[i] + sizes_[i] > top;
  };
  std::erase_if(active_, [&](const Row& r) {
    if (r.view && inSight(r.dataIndex)) return false;
    Recycle(r.view.get());
    return true;
  });
  const int n = NumberOfCells();
  for (int i = 0; i < n && offsets_[i] < bottom; ++i) {
    if (!inSight(i) || GetActiveView(i)) continue;
    GameObject& view = delegate->GetCellView(*this, i, i);
    active_.push_back({i, Handle<GameObject>(view)});
  }
  for (const Row& r : active_) Place(*r.view, r.dataIndex);
}

void Scroller::Recycle(GameObject* view) {
  if (!view) return;
  view->SetActive(false);
  for (Made& m : made_)
    if (m.view.get() == view) m.inUse = false;
}

void Scroller::Place(GameObject& view, int dataIndex) {
  auto* rt = dynamic_cast<RectTransform*>(&view.transform());
  if (!rt) throw InvalidOperationException("the cell view " + view.name() + " needs a RectTransform");
  if (rt->parent() != &transform()) rt->SetParent(&transform(), false);
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, sizes_[dataIndex]};
  rt->setAnchoredPosition({0, scrollPosition_ - offsets_[dataIndex]});
}

}  // namespace engine::ui
