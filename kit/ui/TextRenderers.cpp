#include "kit/ui/TextRenderers.h"

#include "core/common/Level.h"
#include "engine/Exceptions.h"
#include "engine/loc/Localization.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Quenvar::SDK {

std::string TimeSecondLeftTextRenderer::Format(std::int32_t s) {
  if (s < 60) return std::to_string(s % 60) + "s";
  return std::to_string(s / 60) + ":" + std::to_string(s % 60) + "s";
}

void TimeSecondLeftTextRenderer::Construct(ITimeSecondState& timeSecondState) {
  _textMesh = &GetRequiredComponent<engine::ui::Text>();
  engine::AddTo(timeSecondState.Observable().Subscribe([this](std::int32_t s) { _textMesh->text = Format(s); }), *this);
}

void UILevelRenderer::Construct(ISignal& signal) {
  _text = &GetRequiredComponent<engine::ui::Text>();
  _locDrop = &GetRequiredComponent<engine::LocalizeTerms>();
  if (_locDrop->terms.empty())
    throw engine::ArgumentException(gameObject().name() + ": the level text needs a localization term");
  engine::AddTo(signal.GetObservable<Level>().Subscribe([this](const Level& level) {
    _text->text = engine::Localization::Current().GetTranslation(_locDrop->terms.front()) + " " +
                  std::to_string(level.Number);
  }),
                *this);
}

}  // namespace Quenvar::SDK
