#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"

namespace Quenvar::SDK {

/// An editor list of placeable templates, each marked on its root by a
/// `TemplatePlacement` component (the component class must be registered).
class TemplatePlacementDB : public engine::Asset {
 public:
  void Visit(engine::FieldVisitor& v) override;

  /// The `id` of each set entry's `TemplatePlacement`, in order; throws
  /// NullReferenceException for an entry whose root has none.
  std::vector<std::string> Ids() const;
  /// The entries (unset ones included).
  const std::vector<engine::AssetRef<engine::Template>>& Templates() const { return entries; }
  /// The first set entry whose `TemplatePlacement` id equals `id` (ordinal);
  /// throws InvalidOperationException when none does, NullReferenceException
  /// for an entry met on the way without the component.
  const engine::Template& GetTemplate(const std::string& id) const;

  std::vector<engine::AssetRef<engine::Template>> entries;
};

}  // namespace Quenvar::SDK
