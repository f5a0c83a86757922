#include "game/spawning/InsectTypeId.h"

namespace Quenvar::Game {

std::string ToString(InsectTypeId id) {
  switch (id) {
    case InsectTypeId::SmallAnt:
      return "SmallAnt";
    case InsectTypeId::MediumAnt:
      return "MediumAnt";
    case InsectTypeId::BigAnt:
      return "BigAnt";
    case InsectTypeId::Empty:
      return "Empty";
  }
  return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace Quenvar::Game
