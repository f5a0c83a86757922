/*
 * Builds scene objects from JSON in two passes and writes live objects back to the same form.
 * Build creates objects and components and queues each component with the address of its JSON
 * node; LoadFields then reads the fields, so a reference may name an object that stands later in
 * the file. The caller's JSON must therefore stay in place until LoadFields returns.
 * SaveObjectTree goes the other way, and the externals and assetTable it fills are what a builder
 * needs before LoadFields can resolve the references of a copied tree.
 */
#include "engine/assets/ObjectBuilder.h"

#include <set>

#include "engine/assets/AssetLoadException.h"
#include "engine/assets/JsonLoadVisitor.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Project.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Build refuses any key not listed here, so a new object field has to be added to this set as
// well.
const std::set<std::string> kObjectKeys = {"name",  "active", "layer", "tag",        "position",
                                           "rotation", "scale", "rect", "components", "children"};
const std::set<std::string> kRectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};
// Build reads these two itself; they are reserved so that Finish does not report them as unknown
// fields of the component.
const std::set<std::string> kComponentReserved = {"type", "enabled"};

void ReadVec(JsonLoadVisitor& v, const char* name, Vector3& out) { v.Value(name, out); }

/// "Root/Child/Leaf": the object's names from the root of its tree.
std::string ObjectPath(const GameObject& go) {
  std::string path = go.name();
  for (const GameObject* p = go.ParentObject(); p; p = p->ParentObject()) path = p->name() + "/" + path;
  return path;
}

std::string ComponentName(const TypeRegistry& types, std::type_index type) {
  // A required class need not be registered under a file name, so error texts fall back on its C++
  // type name.
  const ComponentType* ct = types.FindComponent(type);
  return ct ? ct->name : TypeName(type);
}
}  // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, std::string file, TypeRegistry& types, AssetDatabase* assets,
                             const Project& project)
    : scene_(scene), file_(std::move(file)), types_(types), assets_(assets), project_(project) {}

// Creates the object, then its components, then its children by recursion. A throw midway leaves
// what was made in the scene, with the root already in roots_ for Abort to find.
GameObject& ObjectBuilder::Build(const nlohmann::json& node, const std::string& pointer, Transform* parent,
                                 int depth) {
  if (!node.is_object()) throw AssetLoadException(file_, pointer, "expected an object");
  // The root is depth 0, so with a limit of 24 the depths 0 to 23 pass and 24 is refused.
  if (depth >= kMaxDepth)
    throw AssetLoadException(file_, pointer, "children nested deeper than " + std::to_string(kMaxDepth) + " levels");
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kObjectKeys.count(it.key())) throw AssetLoadException(file_, pointer + "/" + it.key(), "unknown field");

  std::string name = "GameObject";
  if (auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) throw AssetLoadException(file_, pointer + "/name", "expected a string");
    name = it->get<std::string>();
  }
  // The kind of transform is fixed when the object is created, so this has to be known first; the
  // cast to RectTransform below relies on it.
  bool rect = node.contains("rect");
  GameObject& go = scene_.CreateObject(name, parent, rect);
  // Listed before anything below can throw, so Abort reaches the object. The order of roots_ is
  // also what the first index of a "$path" counts in.
  if (!parent) {
    go.HoldLifecycle();
    roots_.push_back(&go);
  }

  // The pose and flags are read with the same visitor as fields, for the same errors.
  nlohmann::json flags = nlohmann::json::object();
  for (const char* k : {"active", "layer", "tag", "position", "rotation", "scale"})
    if (node.contains(k)) flags[k] = node[k];
  JsonLoadVisitor v(file_, flags, pointer, nullptr, nullptr);
  bool active = true;
  v.Value("active", active);
  // A layer may be a name or a number, which no single visitor field covers, so it is read by
  // hand.
  if (auto it = node.find("layer"); it != node.end()) {
    if (it->is_string()) {
      int layer = project_.NameToLayer(it->get<std::string>());
      if (layer < 0) throw AssetLoadException(file_, pointer + "/layer", "unknown layer \"" + it->get<std::string>() + "\"");
      go.setLayer(layer);
    } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
      go.setLayer(it->get<int>());
    } else {
      throw AssetLoadException(file_, pointer + "/layer", "expected a layer name or a number from 0 to 31");
    }
    flags.erase("layer");
  }
  // Starting from the object's own tag keeps it when the file gives none.
  std::string tag = go.tag();
  v.Value("tag", tag);
  go.setTag(tag);
  Vector3 p{0, 0, 0}, s{1, 1, 1};
  Quaternion r = math::Identity();
  ReadVec(v, "position", p);
  v.Value("rotation", r);
  ReadVec(v, "scale", s);
  if (!rect) go.transform().setLocalPosition(p);
  go.transform().setLocalRotation(r);
  go.transform().setLocalScale(s);
  if (rect) {
    const auto& rj = node["rect"];
    if (!rj.is_object()) throw AssetLoadException(file_, pointer + "/rect", "expected an object");
    for (auto it = rj.begin(); it != rj.end(); ++it)
      if (!kRectKeys.count(it.key()))
        throw AssetLoadException(file_, pointer + "/rect/" + it.key(), "unknown field");
    auto& rt = static_cast<RectTransform&>(go.transform());
    JsonLoadVisitor rv(file_, rj, pointer + "/rect", nullptr, nullptr);
    // Read straight into the transform, so an absent field keeps the value the new transform
    // already has.
    rv.Value("anchorMin", rt.anchorMin);
    rv.Value("anchorMax", rt.anchorMax);
    rv.Value("pivot", rt.pivot);
    Vector2 anchored{0, 0};
    rv.Value("anchoredPosition", anchored);
    // A rect object is placed by its anchors; "position" only gives its depth
    // (and its place when it is a canvas root).
    rt.setLocalPosition({p.x, p.y, p.z});
    rt.setAnchoredPosition(anchored);
    rv.Value("sizeDelta", rt.sizeDelta);
  }

  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) throw AssetLoadException(file_, pointer + "/components", "expected an array");
    // This loop only adds components and checks "type" and "enabled"; their other fields wait for
    // LoadFields.
    for (std::size_t i = 0; i < it->size(); ++i) {
      const auto& cj = (*it)[i];
      std::string at = pointer + "/components/" + std::to_string(i);
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        throw AssetLoadException(file_, at, "a component needs a \"type\" name");
      std::string type = cj["type"].get<std::string>();
      const ComponentType* ct = types_.FindComponent(type);
      if (!ct) throw AssetLoadException(file_, at + "/type", "unknown component type \"" + type + "\"");
      Component& c = ct->add(go);
      if (auto e = cj.find("enabled"); e != cj.end()) {
        if (!e->is_boolean()) throw AssetLoadException(file_, at + "/enabled", "expected true or false");
        c.setEnabled(e->get<bool>());
      }
      // Keeps the address of the node inside the caller's JSON, not a copy of it.
      pending_.push_back({&c, &cj, at});
      // Unlike pending_, this map is not cleared by LoadFields, so PointerOf still answers
      // afterwards.
      pointers_[&c] = at;
    }
    // Every component present first, so the order in the file does not matter.
    for (std::size_t i = 0; i < it->size(); ++i) {
      // Cannot be null here: the loop above has already refused every unknown type.
      const ComponentType* ct = types_.FindComponent((*it)[i]["type"].get<std::string>());
      if (types_.IsSingle(*ct))
        for (std::size_t k = 0; k < i; ++k)
          if ((*it)[k]["type"].get<std::string>() == ct->name)
            throw AssetLoadException(file_, pointer + "/components/" + std::to_string(i),
                                     ct->name + " listed again on object \"" + ObjectPath(go) +
                                         "\" (first at " + pointer + "/components/" + std::to_string(k) +
                                         "); an object holds one");
      // Gathers all the missing classes, so one error lists them together, as in "A, B".
      std::string missing;
      for (const RequiredComponent& need : ct->required)
        if (!need.present(go)) missing += (missing.empty() ? "" : ", ") + ComponentName(types_, need.type);
      if (!missing.empty())
        throw AssetLoadException(file_, pointer + "/components/" + std::to_string(i),
                                 ct->name + " on object \"" + ObjectPath(go) + "\" needs " + missing +
                                     " on the same object");
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) throw AssetLoadException(file_, pointer + "/children", "expected an array");
    for (std::size_t i = 0; i < it->size(); ++i)
      Build((*it)[i], pointer + "/children/" + std::to_string(i), &go.transform(), depth + 1);
  }
  // Set only after the components and children are in place.
  go.SetActive(active);
  return go;
}

// Runs in the second pass, when roots_ is complete. Each failure returns null with error set, and
// the caller turns that into an exception.
GameObject* ObjectBuilder::Resolve(const nlohmann::json& ref, std::string& error) const {
  if (ref.is_string()) {
    std::string path = ref.get<std::string>();
    // "Root/Child/Leaf" splits into the head "Root" and the rest "Child/Leaf"; without a slash the
    // head is the whole string and the root itself is meant.
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* root : roots_) {
      // Roots may share a name, so the search goes on past one that lacks the rest of the path;
      // the first full match wins.
      if (root->name() != head) continue;
      if (slash == std::string::npos) return root;
      if (Transform* t = root->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
    }
    error = "no object at path \"" + path + "\"";
    return nullptr;
  }
  if (ref.is_object() && ref.contains("$path") && ref["$path"].is_array() && !ref["$path"].empty()) {
    const auto& idx = ref["$path"];
    // All indexes are checked before any is used: the unsigned reads below need them non-negative,
    // and the upper bound keeps the cast to int exact.
    for (const auto& k : idx) {
      if (!k.is_number_integer() || k.get<std::int64_t>() < 0 || k.get<std::int64_t>() > 1000000) {
        error = "bad object path";
        return nullptr;
      }
    }
    auto first = idx[0].get<std::size_t>();
    if (first >= roots_.size()) {
      error = "bad object path";
      return nullptr;
    }
    // Each further index picks a child of the object before it: [0, 2, 1] is root 0, its child 2,
    // and that one's child 1.
    Transform* t = &roots_[first]->transform();
    for (std::size_t i = 1; i < idx.size(); ++i) {
      auto k = idx[i].get<std::uint64_t>();
      if (k >= static_cast<std::uint64_t>(t->childCount())) {
        error = "bad object path";
        return nullptr;
      }
      t = &t->GetChild(static_cast<int>(k));
    }
    return &t->gameObject();
  }
  if (ref.is_object() && ref.contains("$id")) {
    if (!ref["$id"].is_number_integer()) {
      error = "expected an object path";
      return nullptr;
    }
    auto it = externals.find(ref["$id"].get<std::int64_t>());
    // The object may have been destroyed since the tree was saved, so being listed is not enough.
    if (it != externals.end() && it->second->IsAlive()) return it->second;
    error = "referenced object no longer exists";
    return nullptr;
  }
  error = "expected an object path";
  return nullptr;
}

// Call after every root has been built, since a reference may point into any of them.
void ObjectBuilder::LoadFields() {
  ObjectResolver resolver = [this](const nlohmann::json& ref, std::string& error) { return Resolve(ref, error); };
  for (auto& p : pending_) {
    JsonLoadVisitor v(file_, *p.node, p.pointer, resolver, assets_, kComponentReserved, &assetTable);
    try {
      // The component's own Visit asks for its fields by name, and the visitor notes which keys
      // were used.
      p.component->Visit(v);
    } catch (const AssetLoadException&) {
      // Passed on as it is, so the handler below does not replace its exact pointer with the
      // component's.
      throw;
    } catch (const std::exception& e) {
      // A component refusing its loaded values: name the file and the component.
      throw AssetLoadException(file_, p.pointer, e.what());
    }
    // Has to follow Visit: until the component has asked for its fields, every key would look
    // unknown.
    v.Finish();
  }
  // Drops the addresses into the caller's JSON, which may go away from here on.
  pending_.clear();
}

std::string ObjectBuilder::PointerOf(const Component* component) const {
  auto it = pointers_.find(component);
  return it == pointers_.end() ? std::string() : it->second;
}

// Works from roots_ and drops the queue too, since its entries point at components of the
// destroyed objects.
void ObjectBuilder::Abort() {
  for (GameObject* root : roots_) Destroy(*root);
  roots_.clear();
  pending_.clear();
}

namespace {
struct Saver {
  const GameObject& root;
  TypeRegistry& types;
  std::unordered_map<std::int64_t, GameObject*>& externals;
  std::vector<std::shared_ptr<Asset>>& assetTable;

  // Climbs from the target towards the saved root, collecting sibling indexes. Reaching the root
  // gives a "$path"; running out of parents means the target lies outside, so it is listed in
  // externals under its instance id.
  nlohmann::json RefOf(GameObject* target) const {
    std::vector<int> path;
    for (Transform* t = &target->transform(); t; t = t->parent()) {
      if (t == &root.transform()) {
        // The leading 0 is the saved root, the first root of the builder that loads the copy.
        // Indexes were gathered from the leaf up, so they are added in reverse: 1 then 2 becomes
        // [0, 2, 1].
        nlohmann::json idx = nlohmann::json::array({0});
        for (auto it = path.rbegin(); it != path.rend(); ++it) idx.push_back(*it);
        return {{"$path", idx}};
      }
      path.push_back(t->GetSiblingIndex());
    }
    externals[target->InstanceId()] = target;
    return {{"$id", target->InstanceId()}};
  }

  nlohmann::json Save(const GameObject& go) const {
    nlohmann::json j;
    j["name"] = go.name();
    j["active"] = go.activeSelf();
    j["layer"] = go.layer();
    j["tag"] = go.tag();
    const Transform& t = go.transform();
    // Local values, because Build hands them to the local setters under the copy's own parent.
    Vector3 p = t.localPosition(), s = t.localScale();
    Quaternion r = t.localRotation();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {r.x, r.y, r.z, r.w};
    j["scale"] = {s.x, s.y, s.z};
    // Written only for a RectTransform, because the mere presence of "rect" makes Build create
    // one.
    if (auto* rt = dynamic_cast<const RectTransform*>(&t)) {
      j["rect"] = {{"anchorMin", {rt->anchorMin.x, rt->anchorMin.y}},
                   {"anchorMax", {rt->anchorMax.x, rt->anchorMax.y}},
                   {"pivot", {rt->pivot.x, rt->pivot.y}},
                   {"anchoredPosition", {rt->anchoredPosition().x, rt->anchoredPosition().y}},
                   {"sizeDelta", {rt->sizeDelta.x, rt->sizeDelta.y}}};
    }
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : go.components()) {
      // The transform is itself among the components, but Build gets it with the object, so
      // listing it would add a second.
      if (!c->IsAlive() || c.get() == &t) continue;
      const ComponentType* ct = types.FindComponent(c->ExactType());
      if (!ct) throw InvalidOperationException("cannot copy " + go.name() + ": component " +
                                               TypeName(c->ExactType()) + " is not registered");
      JsonSaveVisitor v([this](GameObject* target) { return RefOf(target); }, assetTable);
      c->Visit(v);
      nlohmann::json cj = v.result();
      cj["type"] = ct->name;
      // Build leaves a component's enabled state alone when the key is absent, so only false needs
      // writing.
      if (!c->enabled()) cj["enabled"] = false;
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : t.children())
      if (child->IsAlive()) children.push_back(Save(child->gameObject()));
    j["children"] = std::move(children);
    return j;
  }
};
}  // namespace

// Adds to both tables as it goes; a throw for an unregistered component leaves the entries made so
// far.
nlohmann::json SaveObjectTree(const GameObject& root, TypeRegistry& types,
                              std::unordered_map<std::int64_t, GameObject*>& externals,
                              std::vector<std::shared_ptr<Asset>>& assetTable) {
  Saver saver{root, types, externals, assetTable};
  return saver.Save(root);
}

}  // namespace engine
