#pragma once
#include <string>

namespace engine {

class FieldVisitor;

/// Base of every data asset (settings, world data, profiles, templates):
/// a record loaded from a JSON file under assets/, read-only at run time.
class Asset {
 public:
  virtual ~Asset() = default;
  virtual void Visit(FieldVisitor&) {}
  /// The file it came from, relative to the assets folder.
  const std::string& assetPath() const { return assetPath_; }

 private:
  friend class AssetDatabase;
  std::string assetPath_;
};

}  // namespace engine
