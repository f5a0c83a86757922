#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

namespace {

/// Appends the active graphics of `go`'s subtree in the order of
/// GetComponentsInChildren (self, then children depth first), each with the
/// alpha of the groups down to it.
void CollectGraphics(const GameObject& go, float alpha, std::vector<Graphic*>& out,
                     std::vector<float>* alphas) {
  if (!go.IsAlive() || !go.activeInHierarchy()) return;
  if (alphas) alpha = CanvasGroup::ApplyOwnAlphas(go, alpha);
  for (const auto& c : go.components())
    if (c->IsAlive())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
        out.push_back(g);
        if (alphas) alphas->push_back(alpha);
      }
  for (const Transform* child : go.transform().children())
    CollectGraphics(child->gameObject(), alpha, out, alphas);
}

}  // namespace

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
  std::vector<Graphic*> out;
  GraphicsInDrawOrder(out);
  return out;
}

void EventSystem::GraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<float>* alphas) {
  out.clear();
  if (alphas) alphas->clear();
  // The root canvases of the running scenes in hierarchy order (the scene,
  // then the sibling index at each level down), then by sorting order. The
  // lists are kept between calls (main thread only) so their storage is reused.
  struct Found {
    Canvas* canvas;
    std::vector<int> place;
  };
  static std::vector<Found> found;
  static std::vector<const Found*> order;
  std::size_t count = 0;
  Runtime& rt = Runtime::Current();
  for (Canvas* c : Canvas::enabled()) {
    // A canvas inside another is drawn with its root's tree.
    const Transform* up = c->transform().parent();
    if (!c->isActiveAndEnabled() || (up && up->gameObject().GetComponentInParent<Canvas>())) continue;
    const auto scene = std::find_if(rt.scenes().begin(), rt.scenes().end(),
                                    [&](const auto& s) { return s.get() == &c->gameObject().scene(); });
    if (scene == rt.scenes().end()) continue;
    if (count == found.size()) found.emplace_back();
    Found& f = found[count++];
    f.canvas = c;
    f.place.clear();
    for (const Transform* t = &c->transform(); t; t = t->parent()) f.place.push_back(t->GetSiblingIndex());
    f.place.push_back(static_cast<int>(scene - rt.scenes().begin()));
    std::reverse(f.place.begin(), f.place.end());
  }
  order.clear();
  for (std::size_t i = 0; i < count; ++i) order.push_back(&found[i]);
  // By sorting order, then place: one sort, as a stable sort's buffer would be allocated each time.
  std::sort(order.begin(), order.end(), [](const Found* a, const Found* b) {
    if (a->canvas->sortingOrder != b->canvas->sortingOrder)
      return a->canvas->sortingOrder < b->canvas->sortingOrder;
    return a->place < b->place;
  });
  for (const Found* f : order) {
    const GameObject& root = f->canvas->gameObject();
    const GameObject* above = root.ParentObject();
    CollectGraphics(root, alphas && above ? CanvasGroup::EffectiveAlpha(*above) : 1.f, out, alphas);
  }
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  if (!Runtime::HasCurrent()) return nullptr;
  static std::vector<Graphic*> graphics;  // reused: raycasts come with every move of a pointer
  GraphicsInDrawOrder(graphics);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    auto* rt = dynamic_cast<RectTransform*>(&g->transform());
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!rt || !canvas) continue;
    if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
    if (rt->worldRect().Contains(canvas->ScreenToCanvas(screen))) return &g->gameObject();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI(Vector2 screen) const { return Raycast(screen) != nullptr; }

namespace {
template <class Handler>
GameObject* FindHandler(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->ParentObject())
    for (auto& c : g->components())
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return g;
  return nullptr;
}
template <class Handler, class Call>
void Send(GameObject* target, Call call) {
  if (!target || !target->IsAlive()) return;
  std::vector<Handler*> handlers;
  for (auto& c : target->components())
    if (c->IsAlive() && c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
  for (Handler* h : handlers)
    Runtime::Guard(dynamic_cast<Component*>(h), "pointer event", [&] { call(*h); });
}
}  // namespace

void EventSystem::PointerDown(int pointerId, Vector2 screen) {
  std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
  GameObject* hit = Raycast(screen);
  if (!hit || !CanvasGroup::Interactable(*hit)) return;
  Press press{pointerId, FindHandler<IPointerDownHandler>(hit), FindHandler<IPointerClickHandler>(hit)};
  presses_.push_back(press);
  PointerEventData e{screen, pointerId, press.downHandler};
  Send<IPointerDownHandler>(press.downHandler.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerUp(int pointerId, Vector2 screen) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [pointerId](const Press& p) { return p.pointerId == pointerId; });
  if (it == presses_.end()) return;
  Press press = *it;
  presses_.erase(it);
  PointerEventData e{screen, pointerId, press.downHandler};
  // Up goes to what took the down; up handlers are looked up from there.
  if (GameObject* down = press.downHandler.get())
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(down), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* hit = Raycast(screen);
  GameObject* click = hit ? FindHandler<IPointerClickHandler>(hit) : nullptr;
  if (click && click == press.clickHandler.get())
    Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

}  // namespace engine::ui
