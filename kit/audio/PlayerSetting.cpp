#include "kit/audio/PlayerSetting.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::PlayerSettingName;

std::string PlayerSetting::Key(PlayerSettingName name) {
  return "pls_" + std::to_string(static_cast<std::int32_t>(name));
}

bool PlayerSetting::IsActive(PlayerSettingName name) { return _documentDb.Get<bool>(Key(name), true); }

engine::rx::Observable<bool> PlayerSetting::ObservableActive(PlayerSettingName name) {
  auto it = _dicSubject.find(name);
  if (it == _dicSubject.end())
    it = _dicSubject.emplace(name, engine::rx::BehaviorSubject<bool>(IsActive(name))).first;
  return it->second.AsObservable();
}

void PlayerSetting::Set(PlayerSettingName name, bool isActive) {
  _documentDb.Set<bool>(Key(name), isActive);
  auto it = _dicSubject.find(name);
  if (it != _dicSubject.end()) it->second.OnNext(isActive);
}

}  // namespace Quenvar::Game
