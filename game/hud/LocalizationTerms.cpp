#include "game/hud/LocalizationTerms.h"

#include "engine/loc/Localization.h"

namespace Quenvar::Game {

std::string LocalizationTerms::Get(const char* term) { return engine::Localization::Current().GetTranslation(term); }

}  // namespace Quenvar::Game
