#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "game/spawning/InsectTypeId.h"

namespace Quenvar::Game {

/// Which template each insect type of a world is created from.
/// File form: {"type": "SpawnerInsectProfile", "entries": [{"typeId", "template"}]}.
class SpawnerInsectProfile : public engine::Asset {
 public:
  struct Entry {
    InsectTypeId typeId = InsectTypeId::SmallAnt;
    /// The insect's template (a "Template" asset).
    engine::AssetRef<engine::Template> insectTemplate;

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "typeId", typeId);
      engine::Field(v, "template", insectTemplate);
    }
  };

  /// Each type at most once.
  std::vector<Entry> entries;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "entries", entries, 16); }

  /// A new map from type to template (null where an entry names none).
  /// Throws engine::ArgumentException naming the type when a type is listed twice.
  std::unordered_map<InsectTypeId, std::shared_ptr<engine::Template>> GetAsDictionary() const;
};

}  // namespace Quenvar::Game
