#include "kit/ui/boosters/BoosterUnlockAtLevel.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "kit/ui/boosters/BoosterNameLookup.h"

namespace Quenvar::Game {

void BoosterUnlockAtLevel::Construct(IBoosterState& state) {
  const BoosterData data = state.Get(FindBoosterName(*this).GetBoosterName());
  auto& text = GetRequiredComponent<engine::ui::Text>();
  auto& terms = GetRequiredComponent<engine::LocalizeTerms>();
  if (terms.terms.empty())
    throw engine::ArgumentException(gameObject().name() + ": the unlock text needs a localization term");
  std::string s = engine::Localization::Current().GetTranslation(terms.terms.front());
  const std::string level = std::to_string(data.levelUnlock);
  for (std::size_t at = s.find("xxx"); at != std::string::npos; at = s.find("xxx", at + level.size()))
    s.replace(at, 3, level);
  text.text = s;
}

}  // namespace Quenvar::Game
