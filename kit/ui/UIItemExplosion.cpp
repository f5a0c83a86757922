#include "kit/ui/UIItemExplosion.h"

#include "engine/Exceptions.h"
#include "engine/assets/Template.h"
#include "engine/math/Random.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace Quenvar::SDK {

UIItemExplosion::UIItemExplosion(engine::Transform& parent, std::int32_t quantity,
                                 const engine::Template& template_, Factory& factory) {
  if (quantity > 0) _items.reserve(static_cast<std::size_t>(quantity));
  for (std::int32_t i = 0; i < quantity; ++i) {
    engine::GameObject& copy = factory.Create(template_);
    auto* animation = copy.GetComponent<IPivotAnimation>();
    if (!animation) {
      engine::Destroy(copy);
      throw engine::InvalidOperationException("the icon template '" + template_.assetPath() +
                                              "' has no pivot animation");
    }
    copy.transform().SetParent(&parent, true);
    copy.SetActive(false);
    _items.push_back({engine::Handle<engine::GameObject>(copy),
                      engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(animation)),
                      animation});
  }
}

void UIItemExplosion::Play(const ::Quenvar::IDS::UIItemExplosionCommand& command, float radius, float pause,
                           float duration, engine::Vector2 scale, engine::Vector3 start, engine::Vector3 end,
                           std::function<void()> onReachEnd) {
  _shared->actionOnReachEnd = std::move(onReachEnd);
  std::int64_t n = command.maxQuantity >= 1 ? command.maxQuantity : static_cast<std::int64_t>(_items.size());
  if (n <= 0 || _items.empty()) return;
  float flight = (command.durationMult == 0.f ? 1.f : command.durationMult) * duration;
  const auto sine = UITweenScaleFunctionConversion::Apply(UITweenScaleFunction::SineEaseIn);
  const auto quartic = UITweenScaleFunctionConversion::Apply(UITweenScaleFunction::QuarticEaseOut);
  for (std::int64_t i = 0; i < n; ++i) {
    ++_index;
    const Item& item = _items[static_cast<std::size_t>(_index % static_cast<std::int64_t>(_items.size()))];
    float p = engine::Random::Range(0.f, pause * duration);
    engine::Vector2 c1 = engine::Random::insideUnitCircle();
    engine::Vector2 c2 = engine::Random::insideUnitCircle();

    IPivotAnimation& a = item.Animation();
    a.Mode(AnimationMode::World);
    a.Duration(flight);
    a.ScaleDuration((duration - p) * 0.25f);
    a.StartScale(engine::Vector3(scale.x));
    a.EndScale(engine::Vector3(scale.y));
    a.StartPosition(command.customPosition
                        ? engine::Vector3(command.startPosition.x, command.startPosition.y, 0.f)
                        : engine::Vector3(start.x + c1.x * radius, start.y + c1.y * radius, start.z));
    a.EndPosition(end);
    // Around the world origin, not around the start or the end.
    a.PivotPosition({c2.x * radius * 10.f, c2.y * radius * 10.f, 0.f});
    a.PivotScale(engine::Vector3(3.f * scale.y));
    a.TweenPosition(sine);
    a.TweenScale(quartic);

    item.go->SetActive(false);
    a.Pause(p);
    std::weak_ptr<Shared> shared = _shared;
    engine::rx::FrameScheduler::Current().ScheduleAfter(p, [shared, item] {
      if (shared.expired() || !item.go || !item.component) return;
      item.go->SetActive(true);
      item.animation->Run([shared, item](IPivotAnimation&) { Land(shared, item); });
    });
  }
}

void UIItemExplosion::Land(const std::weak_ptr<Shared>& shared, const Item& item) {
  item.go->SetActive(false);
  item.animation->Reset();
  // The action of the latest burst of this pool, whichever burst the icon flew for.
  if (auto s = shared.lock())
    if (s->actionOnReachEnd) {
      auto action = s->actionOnReachEnd;
      action();
    }
}

void UIItemExplosion::Hide() {
  for (const Item& item : _items)
    if (item.go) item.go->SetActive(false);
}

std::vector<engine::GameObject*> UIItemExplosion::Icons() const {
  std::vector<engine::GameObject*> out;
  out.reserve(_items.size());
  for (const Item& item : _items) out.push_back(item.go.get());
  return out;
}

}  // namespace Quenvar::SDK
