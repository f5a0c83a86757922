#pragma once
#include <cstdint>
#include <string>

#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "kit/ui/TimeSecondState.h"

namespace engine {
class LocalizeTerms;
namespace ui {
class Text;
}
}  // namespace engine

namespace Quenvar::SDK {

/// Shows a seconds countdown as "59s" or "1:5s".
class TimeSecondLeftTextRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  void Construct(ITimeSecondState& timeSecondState);
  /// The text of s seconds.
  static std::string Format(std::int32_t s);

 private:
  engine::ui::Text* _textMesh = nullptr;
};

/// Shows "<translated first term> <level number>" for each Level.
class UILevelRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text, engine::LocalizeTerms>;
  void Construct(ISignal& signal);

 private:
  engine::ui::Text* _text = nullptr;
  engine::LocalizeTerms* _locDrop = nullptr;
};

}  // namespace Quenvar::SDK
