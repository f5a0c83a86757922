/*
 * Writes fields into a JSON tree through a stack of pointers into that tree. A nested struct or
 * array is first put into its parent and then pushed, so later values land in it directly until
 * the matching End call pops it. element_ grows and shrinks with stack_ and holds the index that
 * the next value goes to while the top is an array.
 */
#include "engine/assets/JsonLoadVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

JsonSaveVisitor::JsonSaveVisitor(ObjectWriter writer, std::vector<std::shared_ptr<Asset>>& assetTable)
    : writer_(std::move(writer)), assetTable_(assetTable) {
  stack_.push_back(&root_);
  element_.push_back(0);
}

void JsonSaveVisitor::Put(const char* name, nlohmann::json value) {
  nlohmann::json& top = *stack_.back();
  if (top.is_array()) {
    // Array elements ignore the name; their slot exists since BeginArray.
    top[element_.back()] = std::move(value);
  } else {
    top[name] = std::move(value);
  }
}

bool JsonSaveVisitor::BeginStruct(const char* name) {
  Put(name, nlohmann::json::object());
  nlohmann::json& top = *stack_.back();
  stack_.push_back(top.is_array() ? &top[element_.back()] : &top[name]);
  element_.push_back(0);
  return true;
}

void JsonSaveVisitor::EndStruct() {
  stack_.pop_back();
  element_.pop_back();
}

bool JsonSaveVisitor::BeginArray(const char* name, std::size_t& count) {
  nlohmann::json arr = nlohmann::json::array();
  // Filled to full size at once: growing it later could move the elements and leave pointers in
  // stack_ dangling.
  for (std::size_t i = 0; i < count; ++i) arr.push_back(nullptr);
  Put(name, std::move(arr));
  nlohmann::json& top = *stack_.back();
  stack_.push_back(top.is_array() ? &top[element_.back()] : &top[name]);
  element_.push_back(0);
  return true;
}

void JsonSaveVisitor::Element(std::size_t index) { element_.back() = index; }

void JsonSaveVisitor::EndArray() {
  stack_.pop_back();
  element_.pop_back();
}

void JsonSaveVisitor::ObjectRef(const char* name, Handle<GameObject>& object, Handle<Component>& component,
                                ComponentFilter accepts) {
  // A set filter marks a component reference, saved as the object that owns the component.
  GameObject* go = accepts ? (component ? &component->gameObject() : nullptr) : object.get();
  Put(name, go ? writer_(go) : nlohmann::json(nullptr));
}

void JsonSaveVisitor::AssetRef(const char* name, AssetRefBase& ref) {
  auto asset = ref.Untyped();
  if (!asset) {
    Put(name, nullptr);
  } else if (!ref.path().empty()) {
    Put(name, ref.path());
  } else {
    // An asset made in code has no file: the copy shares it through the table.
    assetTable_.push_back(asset);
    // The new entry is the last one: with two assets already listed it gets index 2.
    Put(name, nlohmann::json{{"$asset", assetTable_.size() - 1}});
  }
}

void JsonSaveVisitor::Refuse(const char* name, const std::string& reason) {
  throw InvalidOperationException(std::string(name ? name : "element") + ": " + reason);
}

}  // namespace engine
