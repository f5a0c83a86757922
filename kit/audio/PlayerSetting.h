#pragma once
#include <map>
#include <string>

#include "core/storage/IDocumentDB.h"
#include "engine/inject/Container.h"
#include "engine/rx/BehaviorSubject.h"
#include "kit/audio/IPlayerSetting.h"

namespace Quenvar::Game {

/// The player's choices as bool documents "pls_<number>" in the given store.
class PlayerSetting final : public IPlayerSetting {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB&>;
  explicit PlayerSetting(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDb)
      : _documentDb(documentDb) {}

  bool IsActive(::Quenvar::IDS::PlayerSettingName name) override;
  engine::rx::Observable<bool> ObservableActive(::Quenvar::IDS::PlayerSettingName name) override;
  void Set(::Quenvar::IDS::PlayerSettingName name, bool isActive) override;

  /// The document key of a choice: "pls_" and its number.
  static std::string Key(::Quenvar::IDS::PlayerSettingName name);

 private:
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _documentDb;
  std::map<::Quenvar::IDS::PlayerSettingName, engine::rx::BehaviorSubject<bool>> _dicSubject;
};

}  // namespace Quenvar::Game
