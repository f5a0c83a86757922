#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/storage/IDocumentDB.h"
#include "engine/rx/BehaviorSubject.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace Quenvar::Game {

/// The configured boosters, each held amount persisted as a 32-bit integer
/// under "bs_<name>" (default: the configured amount). The other fields come
/// from the configuration at each start.
class BoosterState final : public IBoosterState {
 public:
  /// Throws engine::ArgumentException when two records share a name.
  BoosterState(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
               const std::vector<BoosterData>& data);

  BoosterData Get(::Quenvar::IDS::BoosterName name) override { return Stream(name).Value(); }
  void Set(const BoosterData& data) override;
  engine::rx::Observable<BoosterData> Observable(::Quenvar::IDS::BoosterName name) override {
    return Stream(name).AsObservable();
  }
  void Use(::Quenvar::IDS::BoosterName name) override { _subjectUse.OnNext(name); }
  engine::rx::Observable<::Quenvar::IDS::BoosterName> ObservableUse() override {
    return _subjectUse.AsObservable();
  }

  /// The document key of a booster's held amount: "bs_Undo".
  static std::string Key(::Quenvar::IDS::BoosterName name);

 private:
  engine::rx::BehaviorSubject<BoosterData>& Stream(::Quenvar::IDS::BoosterName name);

  std::map<::Quenvar::IDS::BoosterName, engine::rx::BehaviorSubject<BoosterData>> _dico;
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _documentDB;
  engine::rx::BehaviorSubject<::Quenvar::IDS::BoosterName> _subjectUse{::Quenvar::IDS::BoosterName::None};
};

}  // namespace Quenvar::Game
