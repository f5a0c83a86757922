#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Base of the components that draw. A renderer draws while it is enabled
/// on an active object (it joins the render list in OnEnable and leaves it
/// in OnDisable). Its material is shared until `material()` is first asked
/// for: that makes the renderer's own copy, which it draws with from then on.
class Renderer : public Component {
 public:
  /// The material drawn with (the own copy once `material()` made one); may be null.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  /// Replaces the material; a later `material()` copies this one.
  void setSharedMaterial(std::shared_ptr<Material> m);
  /// This renderer's own material: a copy of the shared one made on the
  /// first call (an empty material when there is none), the same copy after.
  Material& material();

  /// Renderers with a lower order draw first; within one order, far before near.
  int sortingOrder = 0;

  /// Every drawing renderer, in the order they were enabled.
  static const std::vector<Renderer*>& all() { return renderers_; }

  /// Internal: the world point whose depth sorts this renderer.
  virtual Vector3 SortPoint() const;
  /// Internal: emits this frame's triangles into the list (already reset).
  virtual void Emit(DrawList& list) const = 0;

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The material's "_BaseColor" (else "_Color") tint, white without a material.
  Color MaterialTint() const { return material_ ? material_->Tint() : Color::White(); }

 private:
  AssetRef<Material> materialAsset_;
  std::shared_ptr<Material> material_;
  bool ownsInstance_ = false;
  static inline std::vector<Renderer*> renderers_;
};

/// Multiplies two colours channel by channel.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
