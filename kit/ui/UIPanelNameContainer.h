#pragma once
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::SDK {

/// The names under which a panel shows.
class UIPanelNameContainer : public engine::Component {
 public:
  std::vector<IDS::UIPanelName> panelNames;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "panelNames", panelNames); }

  const std::vector<IDS::UIPanelName>& PanelNames() const { return panelNames; }
  bool Contain(IDS::UIPanelName queryMatchName) const;
  /// True when any of the names is listed (false for none).
  bool Contain(const std::vector<IDS::UIPanelName>& queryMatchName) const;
  /// The container on the object, else on its nearest ancestor; throws
  /// SystemException "UIPanelNameContainer not found".
  static UIPanelNameContainer& Find(const engine::GameObject& source);
};

}  // namespace Quenvar::SDK
