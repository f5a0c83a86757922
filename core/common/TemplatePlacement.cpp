/*
 * Hands each field to the visitor under a fixed key; PlacementId reads the same "id" key straight
 * from template data, so the two must match.
 */
#include "core/common/TemplatePlacement.h"

#include "core/common/TemplatePlacementDB.h"
#include "engine/assets/FieldVisitor.h"

namespace Quenvar::SDK {

void TemplatePlacement::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "id", id);
  engine::Field(v, "db", db);
  engine::Field(v, "syncPosition", syncPosition);
  engine::Field(v, "syncRotation", syncRotation);
  engine::Field(v, "syncLocalScale", syncLocalScale);
  engine::Field(v, "syncHierarchy", syncHierarchy);
}

}  // namespace Quenvar::SDK
