/*
 * Keeps a list of unowned entries and passes each shake's force on to them.
 */
#include "kit/effects/CameraVirtualShake.h"

#include <algorithm>

namespace Quenvar::Sdk {

void CameraVirtualShake::Register(ICameraVirtualShakeEntry& entry) {
  if (std::find(_sets.begin(), _sets.end(), &entry) == _sets.end()) _sets.push_back(&entry);
}

void CameraVirtualShake::UnRegister(ICameraVirtualShakeEntry& entry) { std::erase(_sets, &entry); }

void CameraVirtualShake::Shake(float force) {
  // The copy keeps the loop valid when an entry changes `_sets`; the lookup below skips entries
  // unregistered meanwhile, without dereferencing them.
  std::vector<ICameraVirtualShakeEntry*> entries = _sets;
  for (ICameraVirtualShakeEntry* e : entries)
    if (std::find(_sets.begin(), _sets.end(), e) != _sets.end()) e->Shake(force);
}

}  // namespace Quenvar::Sdk
