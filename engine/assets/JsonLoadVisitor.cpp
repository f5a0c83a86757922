#include "engine/assets/JsonLoadVisitor.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::string Escape(const std::string& token) {
  std::string out;
  for (char c : token) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}
}  // namespace

JsonLoadVisitor::JsonLoadVisitor(std::string file, const nlohmann::json& node, std::string pointer,
                                 ObjectResolver resolver, AssetDatabase* assets, std::set<std::string> reservedKeys,
                                 const std::vector<std::shared_ptr<Asset>>* assetTable)
    : file_(std::move(file)), resolver_(std::move(resolver)), assets_(assets), reserved_(std::move(reservedKeys)),
      assetTable_(assetTable) {
  if (!node.is_object()) throw AssetLoadException(file_, pointer, "expected an object");
  stack_.push_back({&node, std::move(pointer), {}});
}

void JsonLoadVisitor::Fail(const std::string& pointer, const std::string& reason) const {
  throw AssetLoadException(file_, pointer, reason);
}

const nlohmann::json* JsonLoadVisitor::Find(const char* name, std::string& at) {
  Frame& f = stack_.back();
  if (f.isArray) {
    at = f.pointer + "/" + std::to_string(f.element);
    return &(*f.node)[f.element];
  }
  if (!name) Fail(f.pointer, "internal: unnamed field outside an array");
  f.used.insert(name);
  at = f.pointer + "/" + Escape(name);
  auto it = f.node->find(name);
  if (it == f.node->end()) return nullptr;
  return &*it;
}

void JsonLoadVisitor::Refuse(const char* name, const std::string& reason) {
  const Frame& f = stack_.back();
  if (f.isArray && !name) Fail(f.pointer + "/" + std::to_string(f.element), reason);
  if (name && name[0] == '/') Fail(f.pointer + name, reason);
  Fail(name ? f.pointer + "/" + Escape(name) : f.pointer, reason);
}

void JsonLoadVisitor::Value(const char* name, bool& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_boolean()) Fail(at, "expected true or false");
    v = j->get<bool>();
  }
}

void JsonLoadVisitor::Value(const char* name, std::int32_t& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_number_integer()) Fail(at, "expected an integer");
    if (j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      Fail(at, "integer out of the 32-bit range");
    auto n = j->get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      Fail(at, "integer out of the 32-bit range");
    v = static_cast<std::int32_t>(n);
  }
}

void JsonLoadVisitor::Value(const char* name, std::int64_t& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_number_integer()) Fail(at, "expected an integer");
    if (j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      Fail(at, "integer out of the 64-bit range");
    v = j->get<std::int64_t>();
  }
}

void JsonLoadVisitor::Value(const char* name, float& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_number()) Fail(at, "expected a number");
    // Converting a double beyond the float range is undefined: refuse it.
    double d = j->get<double>();
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
      Fail(at, "number out of the float range");
    v = static_cast<float>(d);
  }
}

void JsonLoadVisitor::Value(const char* name, double& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_number()) Fail(at, "expected a number");
    v = j->get<double>();
  }
}

void JsonLoadVisitor::Value(const char* name, std::string& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (!j->is_string()) Fail(at, "expected a string");
    v = j->get<std::string>();
  }
}

std::vector<float> JsonLoadVisitor::Floats(const nlohmann::json& j, const std::string& at, std::size_t minN,
                                           std::size_t maxN) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) {
    Fail(at, minN == maxN ? "expected an array of " + std::to_string(minN) + " numbers"
                          : "expected an array of " + std::to_string(minN) + " to " + std::to_string(maxN) +
                                " numbers");
  }
  std::vector<float> out;
  for (auto& e : j) {
    if (!e.is_number()) Fail(at, "expected numbers in the array");
    double d = e.get<double>();
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
      Fail(at, "number out of the float range");
    out.push_back(static_cast<float>(d));
  }
  return out;
}

void JsonLoadVisitor::Value(const char* name, Vector2& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    auto f = Floats(*j, at, 2, 2);
    v = {f[0], f[1]};
  }
}

void JsonLoadVisitor::Value(const char* name, Vector3& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    auto f = Floats(*j, at, 2, 3);
    v = {f[0], f[1], f.size() > 2 ? f[2] : 0.f};
  }
}

void JsonLoadVisitor::Value(const char* name, Vector4& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    auto f = Floats(*j, at, 4, 4);
    v = {f[0], f[1], f[2], f[3]};
  }
}

void JsonLoadVisitor::Value(const char* name, Vector2Int& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    auto small = [](const nlohmann::json& e) {
      return e.is_number_integer() && e.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             e.get<std::int64_t>() <= std::numeric_limits<int>::max();
    };
    if (!j->is_array() || j->size() != 2 || !small((*j)[0]) || !small((*j)[1]))
      Fail(at, "expected an array of 2 integers");
    v = {(*j)[0].get<int>(), (*j)[1].get<int>()};
  }
}

void JsonLoadVisitor::Value(const char* name, Quaternion& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    // Three numbers are Euler angles in degrees, four are x, y, z, w.
    auto f = Floats(*j, at, 3, 4);
    v = f.size() == 3 ? math::Euler({f[0], f[1], f[2]}) : glm::normalize(Quaternion(f[3], f[0], f[1], f[2]));
  }
}

void JsonLoadVisitor::Value(const char* name, Color& v) {
  std::string at;
  if (auto* j = Find(name, at)) {
    if (j->is_string()) {
      // "#RRGGBB" or "#RRGGBBAA"
      std::string s = j->get<std::string>();
      auto hex = [&](size_t i) {
        auto h = [&](char c) -> int {
          if (c >= '0' && c <= '9') return c - '0';
          if (c >= 'a' && c <= 'f') return c - 'a' + 10;
          if (c >= 'A' && c <= 'F') return c - 'A' + 10;
          Fail(at, "bad hexadecimal digit in colour");
        };
        return static_cast<float>(h(s[i]) * 16 + h(s[i + 1])) / 255.f;
      };
      if (s.size() != 7 && s.size() != 9) Fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      if (s[0] != '#') Fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
      return;
    }
    auto f = Floats(*j, at, 3, 4);
    v = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.f};
  }
}

bool JsonLoadVisitor::BeginStruct(const char* name) {
  std::string at;
  const nlohmann::json* j = Find(name, at);
  if (!j) return false;
  if (!j->is_object()) Fail(at, "expected an object");
  stack_.push_back({j, at, {}});
  return true;
}

void JsonLoadVisitor::EndStruct() {
  CheckUnused(stack_.back());
  stack_.pop_back();
}

bool JsonLoadVisitor::BeginArray(const char* name, std::size_t& count) {
  std::string at;
  const nlohmann::json* j = Find(name, at);
  if (!j) return false;
  if (!j->is_array()) Fail(at, "expected an array");
  count = j->size();
  Frame f{j, at, {}};
  f.isArray = true;
  stack_.push_back(std::move(f));
  return true;
}

void JsonLoadVisitor::Element(std::size_t index) { stack_.back().element = index; }

void JsonLoadVisitor::EndArray() { stack_.pop_back(); }

void JsonLoadVisitor::ObjectRef(const char* name, Handle<GameObject>& object, Handle<Component>& component,
                                ComponentFilter accepts) {
  std::string at;
  const nlohmann::json* j = Find(name, at);
  if (!j) return;
  if (j->is_null()) {
    object.Reset();
    component.Reset();
    return;
  }
  std::string error;
  GameObject* go = resolver_ ? resolver_(*j, error) : nullptr;
  if (!go) Fail(at, error.empty() ? "object reference does not resolve" : error);
  if (!accepts) {
    object.Reset(go);
    return;
  }
  // The first component of the wanted class (or one derived from it).
  for (auto& c : go->components()) {
    if (c->IsAlive() && accepts(*c)) {
      component.Reset(c.get());
      return;
    }
  }
  Fail(at, "object \"" + go->name() + "\" has no component of the referenced type");
}

void JsonLoadVisitor::AssetRef(const char* name, AssetRefBase& ref) {
  std::string at;
  const nlohmann::json* j = Find(name, at);
  if (!j) return;
  if (j->is_null()) {
    ref.Set("", nullptr);
    return;
  }
  if (j->is_object() && j->contains("$asset") && assetTable_) {
    const auto& index = j->at("$asset");
    if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
        index.get<std::uint64_t>() >= assetTable_->size())
      Fail(at, "bad asset table index");
    ref.Set("", (*assetTable_)[static_cast<std::size_t>(index.get<std::uint64_t>())]);
    return;
  }
  if (!j->is_string()) Fail(at, "expected an asset path");
  if (!assets_) Fail(at, "asset references are not available here");
  std::string path = j->get<std::string>();
  // A reference to nothing is the referring file's fault: say where it is.
  std::string full;
  try {
    full = assets_->FullPath(path);
  } catch (const AssetLoadException& e) {
    Fail(at, e.reason() + ": \"" + path + "\"");
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec))
    Fail(at, "missing asset \"" + path + "\" (no such file under " + assets_->root() + ")");
  std::shared_ptr<Asset> asset;
  try {
    asset = assets_->Load(path);
  } catch (const AssetLoadException&) {
    throw;
  } catch (const std::exception& e) {
    Fail(at, e.what());
  }
  try {
    ref.Set(path, asset);
  } catch (const std::exception& e) {
    Fail(at, e.what());
  }
}

void JsonLoadVisitor::CheckUnused(const Frame& f) const {
  if (f.isArray) return;
  for (auto it = f.node->begin(); it != f.node->end(); ++it) {
    if (f.used.count(it.key()) || (&f == &stack_.front() && reserved_.count(it.key()))) continue;
    Fail(f.pointer + "/" + Escape(it.key()), "unknown field");
  }
}

void JsonLoadVisitor::Finish() { CheckUnused(stack_.front()); }

}  // namespace engine
