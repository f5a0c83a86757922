#include "engine/ui/UiInputBridge.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

UiInputBridge::UiInputBridge(InputSystem& input) : input_(input) {
  EventSystem& es = EventSystem::Current();
  es.Reset();
  subscriptions_.Add(input.OnTouchBegan().Subscribe([&es](const Touch& t) { es.PointerDown(t.fingerId, t.position); }));
  subscriptions_.Add(input.OnTouchEnded().Subscribe([&es](const Touch& t) { es.PointerUp(t.fingerId, t.position); }));
  subscriptions_.Add(input.OnLeftButtonPressed().Subscribe([&es](const Vector2& p) { es.PointerDown(-1, p); }));
  subscriptions_.Add(input.OnLeftButtonReleased().Subscribe([&es](const Vector2& p) { es.PointerUp(-1, p); }));
  input.SetPointerOverUI(this);
}

UiInputBridge::~UiInputBridge() {
  input_.SetPointerOverUI(nullptr);
  subscriptions_.Dispose();
  EventSystem::Current().Reset();
}

bool UiInputBridge::IsPointerOverUI(Vector2 screen) const { return EventSystem::Current().IsPointerOverUI(screen); }

}  // namespace engine::ui
