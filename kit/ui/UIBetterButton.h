#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "kit/ui/UIBetterButtonProfile.h"

namespace engine::ui {
class Image;
}

namespace Quenvar::SDK {

/// What a better button calls on click.
class IUIBetterButtonClickHandler {
 public:
  virtual ~IUIBetterButtonClickHandler() = default;
  virtual engine::Component& Component() = 0;
  virtual void OnClick() = 0;
};

/// A button that draws its own pressed and released look from a profile and
/// runs its bound actions, in binding order, on each click.
class UIBetterButton : public engine::Component,
                       public IUIBetterButtonClickHandler,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Image>;
  engine::AssetRef<UIBetterButtonProfile> profile;
  std::int32_t profileIndex = 0;
  engine::Handle<engine::Transform> children;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "profile", profile);
    engine::Field(v, "profileIndex", profileIndex, 0, 1000);
    engine::Field(v, "children", children);
  }
  void Construct();

  bool IsActive() const { return _isActive; }
  /// Changes the look only: clicks still run.
  void IsActive(bool active);
  /// Appends an action; there is no way to remove one. An action bound
  /// during a click runs from the next click on.
  void BindClick(std::function<void()> onClick) { _actions.push_back(std::move(onClick)); }
  bool isUp() const { return _isUp; }

  void OnPointerDown(const engine::ui::PointerEventData&) override;
  void OnPointerUp(const engine::ui::PointerEventData&) override;
  void OnPointerClick(const engine::ui::PointerEventData&) override { OnClick(); }
  engine::Component& Component() override { return *this; }
  void OnClick() override;

 private:
  void UpdateView();

  engine::ui::Image* _image = nullptr;
  UIBetterButtonProfile::Config _config;
  // A deque: appending during a click leaves the running action in place.
  std::deque<std::function<void()>> _actions;
  engine::Vector3 _upPosition{0, 0, 0};
  bool _isActive = false;
  bool _isUp = true;
};

}  // namespace Quenvar::SDK
