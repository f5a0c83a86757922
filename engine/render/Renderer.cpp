/*
 * Maintains the list of enabled renderers that scene passes walk, and switches a renderer from a
 * shared material to its own copy on demand.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  ownsInstance_ = false;
}

Material& Renderer::material() {
  if (!ownsInstance_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsInstance_ = true;
  }
  return *material_;
}

Vector3 Renderer::SortPoint() const { return transform().position(); }

void Renderer::Visit(FieldVisitor& v) {
  Field(v, "material", materialAsset_);
  Field(v, "sortingOrder", sortingOrder);
  // Only loading replaces the material, so other visits keep an own copy.
  if (v.IsLoading()) setSharedMaterial(materialAsset_.shared());
}

void Renderer::OnEnable() {
  // Guards against a second entry, which would draw the renderer twice.
  if (std::find(renderers_.begin(), renderers_.end(), this) == renderers_.end()) renderers_.push_back(this);
}

void Renderer::OnDisable() { std::erase(renderers_, this); }

}  // namespace engine
