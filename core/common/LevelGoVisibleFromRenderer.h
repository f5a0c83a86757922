#pragma once
#include <cstdint>

#include "core/common/Level.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// Shows its object only for a range of level numbers (bounds inclusive,
/// −1 = open); before the first level it follows `defaultVisibility`.
class LevelGoVisibleFromRenderer : public engine::Component {
 public:
  std::int32_t visibleFrom = -1;
  std::int32_t to = -1;
  bool defaultVisibility = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "visibleFrom", visibleFrom);
    engine::Field(v, "to", to);
    engine::Field(v, "defaultVisibility", defaultVisibility);
  }
  void Construct(ISignal& signal);

 private:
  void RxLevel(const Level& level);
};

}  // namespace Quenvar::SDK
