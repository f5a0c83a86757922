/*
 * Keeps a material's colours, floats and textures in three separate lists of name and value,
 * searched from the front. Setters overwrite the first entry with the name or append one, so they
 * add no duplicates; should a list hold a name twice, the first entry counts. Tint and MainTexture
 * are worked out from the lists on each call, so a changed property shows at the next one.
 */
#include "engine/render/Material.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

void Material::ColorProperty::Visit(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "value", value);
}

void Material::FloatProperty::Visit(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "value", value);
}

void Material::TextureProperty::Visit(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "value", value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Sprite> texture) {
  for (TextureProperty& p : textures_)
    if (p.name == name) {
      p.value = AssetRef<Sprite>(std::move(texture));
      return;
    }
  textures_.push_back({std::string(name), AssetRef<Sprite>(std::move(texture))});
}

const Sprite* Material::GetTexture(std::string_view name) const {
  for (const TextureProperty& p : textures_)
    if (p.name == name) return p.value.get();
  return nullptr;
}

// A "_BaseMap" entry whose image was cleared counts as absent here, so "_MainTex" is still tried.
const Sprite* Material::MainTexture() const {
  if (const Sprite* s = GetTexture("_BaseMap")) return s;
  return GetTexture("_MainTex");
}

// The result points into the vector: appending a colour may move the entries, so don't hold it
// across SetColor.
const Material::ColorProperty* Material::FindColor(std::string_view name) const {
  for (const ColorProperty& p : colors_)
    if (p.name == name) return &p;
  return nullptr;
}

const Material::FloatProperty* Material::FindFloat(std::string_view name) const {
  for (const FloatProperty& p : floats_)
    if (p.name == name) return &p;
  return nullptr;
}

void Material::SetColor(std::string_view name, Color value) {
  // The cast is sound because this method is not const, so the entry found is modifiable.
  if (auto* p = const_cast<ColorProperty*>(FindColor(name))) {
    p->value = value;
    return;
  }
  colors_.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name) const {
  if (const ColorProperty* p = FindColor(name)) return p->value;
  throw ArgumentException("material has no colour property \"" + std::string(name) + "\"");
}

void Material::SetFloat(std::string_view name, float value) {
  if (auto* p = const_cast<FloatProperty*>(FindFloat(name))) {
    p->value = value;
    return;
  }
  floats_.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
  if (const FloatProperty* p = FindFloat(name)) return p->value;
  throw ArgumentException("material has no float property \"" + std::string(name) + "\"");
}

bool Material::HasProperty(std::string_view name) const {
  if (FindColor(name) || FindFloat(name)) return true;
  // Compares names only, so a cleared texture still counts although GetTexture gives null.
  for (const TextureProperty& p : textures_)
    if (p.name == name) return true;
  return false;
}

Color Material::Tint() const {
  Color c = Color::White();
  if (const ColorProperty* base = FindColor("_BaseColor"))
    c = base->value;
  else if (const ColorProperty* plain = FindColor("_Color"))
    c = plain->value;
  // Changes only the local copy: with "_Surface" 0, a stored alpha of 0.25 gives 1 here while
  // GetColor still gives 0.25. Without "_Surface" the 0.25 stays.
  if (const FloatProperty* surface = FindFloat("_Surface"); surface && surface->value == 0) c.a = 1;
  return c;
}

void Material::Visit(FieldVisitor& v) {
  Field(v, "colors", colors_);
  Field(v, "floats", floats_);
  Field(v, "textures", textures_);
}

}  // namespace engine
