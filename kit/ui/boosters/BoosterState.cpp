#include "kit/ui/boosters/BoosterState.h"

#include "engine/Exceptions.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::BoosterName;

BoosterState::BoosterState(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                           const std::vector<BoosterData>& data)
    : _documentDB(documentDB) {
  for (const BoosterData& d : data) {
    if (_dico.count(d.name))
      throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                      ::Quenvar::IDS::ToString(d.name));
    BoosterData stored = d;
    stored.bonusAmount = documentDB.Get<int>(Key(d.name), d.bonusAmount, 0, std::numeric_limits<int>::max());
    _dico.emplace(d.name, engine::rx::BehaviorSubject<BoosterData>(stored));
  }
}

std::string BoosterState::Key(BoosterName name) { return "bs_" + ::Quenvar::IDS::ToString(name); }

engine::rx::BehaviorSubject<BoosterData>& BoosterState::Stream(BoosterName name) {
  auto it = _dico.find(name);
  if (it == _dico.end())
    throw engine::SystemException("The given key '" + ::Quenvar::IDS::ToString(name) +
                                  "' was not present in the dictionary.");
  return it->second;
}

void BoosterState::Set(const BoosterData& data) {
  auto& stream = Stream(data.name);  // an unknown name stores nothing
  _documentDB.Set<int>(Key(data.name), data.bonusAmount);
  stream.OnNext(data);
}

}  // namespace Quenvar::Game
