#pragma once
#include <string>

#include "core/common/MoveSignal.h"
#include "kit/ui/AbstractSignalTextRenderer.h"

namespace Quenvar::SDK {

/// Shows the moves left while the moves counter is active.
class MoveSignalTextRenderer : public AbstractSignalTextRenderer<MoveSignal> {
 protected:
  bool IsVisible(const MoveSignal& m) override { return m.isActive; }
  std::string BuildText(const MoveSignal& m) override { return std::to_string(m.MoveLeft); }
};

}  // namespace Quenvar::SDK
