#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "core/economy/IWallet.h"
#include "core/storage/IDao.h"
#include "engine/rx/BehaviorSubject.h"

namespace Quenvar::Game {

/// The wallet over one IDao<int> per currency, so the owner decides where
/// each balance lives. Arithmetic is done in 64 bits and results are clamped
/// to the 32-bit range, so a balance never wraps around.
class Wallet final : public ::Quenvar::SDK::IWallet {
 public:
  using Currency = ::Quenvar::SDK::WalletCurrency;
  /// A currency and the DAO that keeps its balance.
  using Pair = std::pair<Currency, std::unique_ptr<::Quenvar::SDK::IDao<int>>>;

  /// Takes the DAOs; a later pair for a currency replaces an earlier one.
  /// Throws engine::InvalidOperationException for no pairs and
  /// engine::IndexOutOfRangeException for a negative currency number. Using
  /// a currency that no pair names throws engine::IndexOutOfRangeException
  /// (beyond the largest one given) or engine::NullReferenceException.
  explicit Wallet(std::vector<Pair> pairs);
  Wallet(const Wallet&) = delete;
  Wallet& operator=(const Wallet&) = delete;

  void Set(Currency currency, int amount) override;
  void Add(Currency currency, int amount) override;
  bool Spend(Currency currency, int amount) override;
  void PlusOne(Currency currency) override;
  int Fortune(Currency currency) override;
  engine::rx::Observable<::Quenvar::SDK::IWallet*> Observable() override;

 private:
  static std::vector<std::unique_ptr<::Quenvar::SDK::IDao<int>>> OptimizeDao(std::vector<Pair> pairs);
  ::Quenvar::SDK::IDao<int>& DaoOf(Currency currency);

  engine::rx::BehaviorSubject<::Quenvar::SDK::IWallet*> _subject;
  std::vector<std::unique_ptr<::Quenvar::SDK::IDao<int>>> _daos;
};

}  // namespace Quenvar::Game
