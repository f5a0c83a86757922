#pragma once
#include <memory>
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/query/IAQuery.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Quenvar::Game {

/// Registration shared by the registry's scene items: an item that joined
/// the registry leaves it when it is destroyed, whether or not it was ever
/// active.
class AQueryItemComponent : public engine::Component, public IAQueryItem {
 public:
  ~AQueryItemComponent() override;
  engine::GameObject& Go() override { return gameObject(); }
  void OnDestroy() override { Leave(); }

 protected:
  /// Keeps the registry for later and watches the object's destruction.
  void Keep(IAQuery& query);
  /// Keeps the registry and adds this item to it.
  void Join(IAQuery& query);
  /// After a change of name from `oldName`: moves the item in the registry, once kept.
  void Renamed(::Quenvar::IDS::AQueryName oldName);
  IAQuery* _query = nullptr;

 private:
  void Leave();
  bool _registered = false;
  std::shared_ptr<bool> _present = std::make_shared<bool>(true);  // false once freed
};

/// A registry item showing a text and showing or hiding `visibilityTarget`.
class AQueryText final : public AQueryItemComponent, public IAQueryText, public IAQueryVisible {
 public:
  ::Quenvar::IDS::AQueryName queryName = ::Quenvar::IDS::AQueryName::None;
  engine::Handle<engine::GameObject> visibilityTarget;
  engine::Handle<engine::ui::Text> text;

  void Visit(engine::FieldVisitor& v) override;
  /// Joins the registry.
  void Construct(IAQuery& query) { Join(query); }

  ::Quenvar::IDS::AQueryName Name() const override { return queryName; }
  void Name(::Quenvar::IDS::AQueryName name) override;
  /// Whether `visibilityTarget` is active itself.
  bool IsVisible() const override;
  void IsVisible(bool visible) override;
  std::string Text() const override;
  void Text(const std::string& value) override;
};

/// A registry item handing out its transform; joins the registry before
/// its first frame.
class AQueryTransform final : public AQueryItemComponent {
 public:
  ::Quenvar::IDS::AQueryName aQueryName = ::Quenvar::IDS::AQueryName::None;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override { _tr = &transform(); }
  /// Keeps the registry; joining waits for Start.
  void Construct(IAQuery& query) { Keep(query); }
  /// Throws NullReferenceException when it was never injected.
  void Start() override;

  ::Quenvar::IDS::AQueryName Name() const override { return aQueryName; }
  void Name(::Quenvar::IDS::AQueryName name) override;
  engine::Transform& Tr() const { return *_tr; }

 private:
  engine::Transform* _tr = nullptr;
};

/// A registry item showing or hiding its own object.
class AQueryVisible final : public AQueryItemComponent, public IAQueryVisible {
 public:
  ::Quenvar::IDS::AQueryName queryName = ::Quenvar::IDS::AQueryName::None;

  void Visit(engine::FieldVisitor& v) override;
  /// Joins the registry.
  void Construct(IAQuery& query) { Join(query); }

  ::Quenvar::IDS::AQueryName Name() const override { return queryName; }
  void Name(::Quenvar::IDS::AQueryName name) override;
  bool IsVisible() const override;
  void IsVisible(bool visible) override;
};

}  // namespace Quenvar::Game
