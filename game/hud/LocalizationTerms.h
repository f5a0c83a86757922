#pragma once
#include <string>

namespace Quenvar::Game {

/// The names of the game's localization terms.
struct LocalizationTermNames {
  LocalizationTermNames() = delete;
  static constexpr const char* spriteSpeed = "spriteSpeed";
  static constexpr const char* spriteCoin = "spriteCoin";
  static constexpr const char* Level = "Level";
  static constexpr const char* unlock = "unlock";
  static constexpr const char* max = "max";
  static constexpr const char* tuto_upgrade_hammer = "tuto_upgrade_hammer";
  static constexpr const char* tuto_upgrade_force = "tuto_upgrade_force";
  static constexpr const char* tuto_unlock = "tuto_unlock";
  static constexpr const char* tuto_obstacle = "tuto_obstacle";
  static constexpr const char* tuto_goal = "tuto_goal";
  static constexpr const char* tuto_draw = "tuto_draw";
  static constexpr const char* tuto_area_x2 = "tuto_area_x2";
  static constexpr const char* tuto_hammer_empty = "tuto_hammer_empty";
  static constexpr const char* tuto_continue = "tuto_continue";
  static constexpr const char* tuto_continue_upgrading = "tuto_continue_upgrading";
  static constexpr const char* tuto_unlock_on_map = "tuto_unlock_on_map";
};

/// The game's translated texts, looked up in the current language at every
/// read, so a change of language shows in the next text.
class LocalizationTerms {
 public:
  LocalizationTerms() = delete;
  static std::string spriteSpeed() { return Get(LocalizationTermNames::spriteSpeed); }
  static std::string spriteCoin() { return Get(LocalizationTermNames::spriteCoin); }
  static std::string Level() { return Get(LocalizationTermNames::Level); }
  static std::string unlock() { return Get(LocalizationTermNames::unlock); }
  static std::string max() { return Get(LocalizationTermNames::max); }
  static std::string tuto_upgrade_hammer() { return Get(LocalizationTermNames::tuto_upgrade_hammer); }
  static std::string tuto_upgrade_force() { return Get(LocalizationTermNames::tuto_upgrade_force); }
  static std::string tuto_unlock() { return Get(LocalizationTermNames::tuto_unlock); }
  static std::string tuto_obstacle() { return Get(LocalizationTermNames::tuto_obstacle); }
  static std::string tuto_goal() { return Get(LocalizationTermNames::tuto_goal); }
  static std::string tuto_draw() { return Get(LocalizationTermNames::tuto_draw); }
  static std::string tuto_area_x2() { return Get(LocalizationTermNames::tuto_area_x2); }
  static std::string tuto_hammer_empty() { return Get(LocalizationTermNames::tuto_hammer_empty); }
  static std::string tuto_continue() { return Get(LocalizationTermNames::tuto_continue); }
  static std::string tuto_continue_upgrading() { return Get(LocalizationTermNames::tuto_continue_upgrading); }
  static std::string tuto_unlock_on_map() { return Get(LocalizationTermNames::tuto_unlock_on_map); }

 private:
  static std::string Get(const char* term);
};

}  // namespace Quenvar::Game
