/*
 * Keeps one stored balance per currency and tells subscribers about changes. The constructor turns
 * the currency pairs into a table indexed by the currency's number, and DaoOf is the checked way
 * into it for reads and writes. Set, Add and Spend write the balance first and publish afterwards,
 * so a currency that DaoOf rejects throws before anything is published.
 */
#include "core/economy/Wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

namespace {

int Clamp32(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

std::string Name(Wallet::Currency currency) { return std::to_string(static_cast<int>(currency)); }

}  // namespace

Wallet::Wallet(std::vector<Pair> pairs) : _subject(this), _daos(OptimizeDao(std::move(pairs))) {}

std::vector<std::unique_ptr<::Quenvar::SDK::IDao<int>>> Wallet::OptimizeDao(std::vector<Pair> pairs) {
  if (pairs.empty()) throw engine::InvalidOperationException("a wallet needs at least one currency");
  int largest = INT_MIN;
  for (const auto& pair : pairs) largest = std::max(largest, static_cast<int>(pair.first));
  if (largest < 0) throw engine::IndexOutOfRangeException("wallet currency " + std::to_string(largest));
  // The table reaches up to the largest currency and leaves gaps null: currencies 0 and 3 give
  // four slots, with 1 and 2 empty.
  std::vector<std::unique_ptr<::Quenvar::SDK::IDao<int>>> daos(static_cast<std::size_t>(largest) + 1);
  for (auto& [currency, dao] : pairs) {
    if (static_cast<int>(currency) < 0)
      throw engine::IndexOutOfRangeException("wallet currency " + Name(currency));
    // When a currency appears twice, the later pair replaces the earlier one, whose dao is
    // destroyed.
    daos[static_cast<std::size_t>(currency)] = std::move(dao);
  }
  return daos;
}

::Quenvar::SDK::IDao<int>& Wallet::DaoOf(Currency currency) {
  const int index = static_cast<int>(currency);
  if (index < 0 || static_cast<std::size_t>(index) >= _daos.size())
    throw engine::IndexOutOfRangeException("the wallet has no balance for currency " + Name(currency));
  if (!_daos[static_cast<std::size_t>(index)])
    throw engine::NullReferenceException("the wallet has no balance for currency " + Name(currency));
  return *_daos[static_cast<std::size_t>(index)];
}

int Wallet::Fortune(Currency currency) { return DaoOf(currency).Value(); }

void Wallet::Set(Currency currency, int amount) {
  DaoOf(currency).Value(amount);
  _subject.OnNext(this);
}

void Wallet::Add(Currency currency, int amount) {
  // Summed in 64 bits, as a 32-bit sum could overflow. Adding 1 to INT_MAX then stays at INT_MAX
  // through Clamp32 instead of wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(Fortune(currency)) + amount;
  DaoOf(currency).Value(Clamp32(sum));
  _subject.OnNext(this);
}

bool Wallet::Spend(Currency currency, int amount) {
  const std::int64_t rest = static_cast<std::int64_t>(Fortune(currency)) - amount;
  // From a balance of 10, spending 10 leaves 0 and succeeds; spending 11 gives -1 and returns
  // before the store and the publish.
  if (rest < 0) return false;
  DaoOf(currency).Value(Clamp32(rest));
  _subject.OnNext(this);
  return true;
}

void Wallet::PlusOne(Currency currency) { Add(currency, 1); }

engine::rx::Observable<::Quenvar::SDK::IWallet*> Wallet::Observable() { return _subject.AsObservable(); }

}  // namespace Quenvar::Game
