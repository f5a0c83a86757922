#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldVisitor.h"

namespace engine {

class AssetDatabase;

/// Finds the object a reference in a file names; returns null and sets
/// error when it cannot.
using ObjectResolver = std::function<GameObject*(const nlohmann::json& ref, std::string& error)>;

/// Reads fields from one JSON object. Absent fields keep their values; a
/// value of the wrong kind, an unknown field (see Finish) or a reference
/// that does not resolve throws AssetLoadException with file and pointer.
class JsonLoadVisitor final : public FieldVisitor {
 public:
  JsonLoadVisitor(std::string file, const nlohmann::json& node, std::string pointer, ObjectResolver resolver,
                  AssetDatabase* assets, std::set<std::string> reservedKeys = {},
                  const std::vector<std::shared_ptr<Asset>>* assetTable = nullptr);

  bool IsLoading() const override { return true; }
  void Value(const char* name, bool& v) override;
  void Value(const char* name, std::int32_t& v) override;
  void Value(const char* name, std::int64_t& v) override;
  void Value(const char* name, float& v) override;
  void Value(const char* name, double& v) override;
  void Value(const char* name, std::string& v) override;
  void Value(const char* name, Vector2& v) override;
  void Value(const char* name, Vector3& v) override;
  void Value(const char* name, Vector4& v) override;
  void Value(const char* name, Vector2Int& v) override;
  void Value(const char* name, Quaternion& v) override;
  void Value(const char* name, Color& v) override;
  bool BeginStruct(const char* name) override;
  void EndStruct() override;
  bool BeginArray(const char* name, std::size_t& count) override;
  void Element(std::size_t index) override;
  void EndArray() override;
  void ObjectRef(const char* name, Handle<GameObject>& object, Handle<Component>& component,
                 ComponentFilter accepts) override;
  void AssetRef(const char* name, AssetRefBase& ref) override;

  [[noreturn]] void Refuse(const char* name, const std::string& reason) override;

  /// Throws for any key of the visited object that no field read.
  void Finish();
  /// The JSON pointer of the record or array being read, for errors raised
  /// outside the visitor while it reads.
  const std::string& CurrentPointer() const { return stack_.back().pointer; }

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string pointer;
    std::set<std::string> used;
    bool isArray = false;
    std::size_t element = 0;
  };
  /// The node a field names, or null when absent; sets `at` to its pointer.
  const nlohmann::json* Find(const char* name, std::string& at);
  [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const;
  void CheckUnused(const Frame& f) const;
  std::vector<float> Floats(const nlohmann::json& j, const std::string& at, std::size_t minN, std::size_t maxN);

  std::string file_;
  ObjectResolver resolver_;
  AssetDatabase* assets_;
  std::set<std::string> reserved_;
  const std::vector<std::shared_ptr<Asset>>* assetTable_;
  std::vector<Frame> stack_;
};

/// Writes fields into a JSON object (used to copy live objects).
class JsonSaveVisitor final : public FieldVisitor {
 public:
  /// Turns a referenced object into its JSON reference.
  using ObjectWriter = std::function<nlohmann::json(GameObject*)>;
  JsonSaveVisitor(ObjectWriter writer, std::vector<std::shared_ptr<Asset>>& assetTable);
  nlohmann::json& result() { return root_; }

  bool IsLoading() const override { return false; }
  void Value(const char* name, bool& v) override { Put(name, v); }
  void Value(const char* name, std::int32_t& v) override { Put(name, v); }
  void Value(const char* name, std::int64_t& v) override { Put(name, v); }
  void Value(const char* name, float& v) override { Put(name, v); }
  void Value(const char* name, double& v) override { Put(name, v); }
  void Value(const char* name, std::string& v) override { Put(name, v); }
  void Value(const char* name, Vector2& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
  void Value(const char* name, Vector3& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z})); }
  void Value(const char* name, Vector4& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w})); }
  void Value(const char* name, Vector2Int& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
  void Value(const char* name, Quaternion& v) override {
    Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w}));
  }
  void Value(const char* name, Color& v) override { Put(name, nlohmann::json::array({v.r, v.g, v.b, v.a})); }
  bool BeginStruct(const char* name) override;
  void EndStruct() override;
  bool BeginArray(const char* name, std::size_t& count) override;
  void Element(std::size_t index) override;
  void EndArray() override;
  void ObjectRef(const char* name, Handle<GameObject>& object, Handle<Component>& component,
                 ComponentFilter accepts) override;
  void AssetRef(const char* name, AssetRefBase& ref) override;
  [[noreturn]] void Refuse(const char* name, const std::string& reason) override;

 private:
  void Put(const char* name, nlohmann::json value);
  ObjectWriter writer_;
  std::vector<std::shared_ptr<Asset>>& assetTable_;
  nlohmann::json root_ = nlohmann::json::object();
  std::vector<nlohmann::json*> stack_;
  std::vector<std::size_t> element_;
};

}  // namespace engine
