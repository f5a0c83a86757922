#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/inject/IFactory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/ui/IPivotAnimation.h"
#include "kit/ui/IUIItemExplosion.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace Quenvar::SDK {

/// A ring of icons made once from one template. Each burst takes the icons
/// after the last one used, wrapping round (an icon still flying is taken
/// again and restarted); the first icon ever used is the ring's second.
class UIItemExplosion final : public IUIItemExplosion {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;

  /// Makes `quantity` injected copies of `template_`, each under `parent`
  /// (keeping its world pose) and inactive. Throws InvalidOperationException
  /// when a copy has no pivot animation (the copy is removed first).
  UIItemExplosion(engine::Transform& parent, std::int32_t quantity, const engine::Template& template_,
                  Factory& factory);
  UIItemExplosion(const UIItemExplosion&) = delete;
  UIItemExplosion& operator=(const UIItemExplosion&) = delete;

  void Play(const ::Quenvar::IDS::UIItemExplosionCommand& command, float radius, float pause, float duration,
            engine::Vector2 scale, engine::Vector3 start, engine::Vector3 end,
            std::function<void()> onReachEnd) override;
  void Hide() override;

  /// The icons' objects, in ring order.
  std::vector<engine::GameObject*> Icons() const;

 private:
  struct Item {
    engine::Handle<engine::GameObject> go;
    /// The animation as a component, to see whether it still exists.
    engine::Handle<engine::Component> component;
    IPivotAnimation* animation = nullptr;
    /// The animation; NullReferenceException once it is destroyed.
    IPivotAnimation& Animation() const {
      *component;
      return *animation;
    }
  };
  struct Shared {
    std::function<void()> actionOnReachEnd;
  };
  static void Land(const std::weak_ptr<Shared>& shared, const Item& item);

  std::vector<Item> _items;
  // Timers and landings outlive a burst and may outlive the pool: they
  // reach the landing action through this and do nothing once it is gone.
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  // Wide enough never to wrap.
  std::int64_t _index = 0;
};

}  // namespace Quenvar::SDK
