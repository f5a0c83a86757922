#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

class TemplatePlacementDB;

/// Marks the root of a placed template: its identifier in a
/// `TemplatePlacementDB` and which parts of its transform to keep in sync.
class TemplatePlacement : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& v) override;

  /// The database the template belongs to; null when unset.
  TemplatePlacementDB* GetDB() const { return db.get(); }
  const std::string& GetId() const { return id; }
  bool IsSyncPosition() const { return syncPosition; }
  bool IsSyncRotation() const { return syncRotation; }
  bool IsSyncLocalScale() const { return syncLocalScale; }
  bool IsSyncHierarchy() const { return syncHierarchy; }

  std::string id;
  engine::AssetRef<TemplatePlacementDB> db;
  bool syncPosition = false;
  bool syncRotation = false;
  bool syncLocalScale = false;
  bool syncHierarchy = false;
};

}  // namespace Quenvar::SDK
