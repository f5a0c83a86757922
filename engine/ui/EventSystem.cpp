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

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
  // The root canvases of the running scenes in hierarchy order (the scene,
  // then the sibling index at each level down), then by sorting order.
  struct Found {
    Canvas* canvas;
    std::vector<int> place;
  };
  std::vector<Found> found;
  Runtime& rt = Runtime::Current();
  for (Canvas* c : Canvas::enabled()) {
    // A canvas inside another is drawn with its root's tree.
    const Transform* up = c->transform().parent();
    if (!c->isActiveAndEnabled() || (up && up->gameObject().GetComponentInParent<Canvas>())) continue;
    const auto scene = std::find_if(rt.scenes().begin(), rt.scenes().end(),
                                    [&](const auto& s) { return s.get() == &c->gameObject().scene(); });
    if (scene == rt.scenes().end()) continue;
    Found f{c, {}};
    for (const Transform* t = &c->transform(); t; t = t->parent()) f.place.push_back(t->GetSiblingIndex());
    f.place.push_back(static_cast<int>(scene - rt.scenes().begin()));
    std::reverse(f.place.begin(), f.place.end());
    found.push_back(std::move(f));
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.place < b.place; });
  std::vector<Canvas*> canvases;
  for (const Found& f : found) canvases.push_back(f.canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Graphic*> out;
  for (Canvas* c : canvases)
    for (Graphic* g : c->gameObject().GetComponentsInChildren<Graphic>())
      if (g->isActiveAndEnabled()) out.push_back(g);
  return out;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  if (!Runtime::HasCurrent()) return nullptr;
  auto graphics = GraphicsInDrawOrder();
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
