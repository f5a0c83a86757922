#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/economy/Wallet.h"
#include "core/storage/Dao.h"
#include "core/storage/FakeDao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/StoreFixture.h"
#include "engine/Exceptions.h"

namespace {

using Quenvar::Game::Wallet;
using Quenvar::SDK::FakeDao;
using Quenvar::SDK::IWallet;
using Quenvar::SDK::WalletCurrency;

std::vector<Wallet::Pair> Pairs(int coins, int ham) {
  std::vector<Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<FakeDao<int>>(ham));
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<FakeDao<int>>(coins));
  return pairs;
}

/// Counts publications of a wallet.
struct Deliveries {
  explicit Deliveries(IWallet& wallet)
      : sub(wallet.Observable().Subscribe([this, &wallet](IWallet* const& w) {
          EXPECT_EQ(w, &wallet);
          ++count;
        })) {}
  ~Deliveries() { sub.Dispose(); }
  int count = 0;
  engine::rx::Disposable sub;
};

TEST(WalletTest, NewSubscriberReceivesTheWalletAtOnce) {
  Wallet wallet(Pairs(3, 4));
  Deliveries seen(wallet);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Coin), 3);  // pairs given Ham first
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Ham), 4);
}

TEST(WalletTest, SpendRefusesWhenTheBalanceWouldFallBelowZero) {
  struct Case {
    int balance;
    int amount;
    bool taken;
    int after;
  };
  const Case cases[] = {
      {10, 10, true, 0},
      {9, 10, false, 9},
      {5, -3, true, 8},
      {INT_MAX - 1, -10, true, INT_MAX},  // saturates instead of wrapping
      {-5, INT_MAX, false, -5},           // wraps to positive in 32 bits; refused here
      {INT_MIN, INT_MIN, true, 0},
      {0, INT_MIN, true, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " - " << c.amount);
    Wallet wallet(Pairs(c.balance, 0));
    Deliveries seen(wallet);
    EXPECT_EQ(wallet.Spend(WalletCurrency::Coin, c.amount), c.taken);
    EXPECT_EQ(wallet.Fortune(WalletCurrency::Coin), c.after);
    EXPECT_EQ(seen.count, c.taken ? 2 : 1);
  }
}

TEST(WalletTest, AddAndSetPublishEveryTimeAndAddSaturates) {
  struct Case {
    int balance;
    int amount;
    int after;
  };
  const Case cases[] = {
      {0, 0, 0}, {2, -5, -3}, {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}, {INT_MAX, INT_MIN, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " + " << c.amount);
    Wallet wallet(Pairs(0, c.balance));
    Deliveries seen(wallet);
    wallet.Add(WalletCurrency::Ham, c.amount);
    EXPECT_EQ(wallet.Fortune(WalletCurrency::Ham), c.after);
    EXPECT_EQ(seen.count, 2);
  }

  Wallet wallet(Pairs(0, 0));
  Deliveries seen(wallet);
  wallet.Set(WalletCurrency::Coin, -7);
  wallet.Set(WalletCurrency::Coin, -7);
  wallet.PlusOne(WalletCurrency::Coin);
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Coin), -6);
  EXPECT_EQ(seen.count, 4);
}

TEST(WalletTest, LaterPairReplacesEarlierAndMissingCurrenciesThrow) {
  std::vector<Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<FakeDao<int>>(1));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<FakeDao<int>>(2));
  Wallet hamOnly(std::move(pairs));
  EXPECT_EQ(hamOnly.Fortune(WalletCurrency::Ham), 2);
  EXPECT_THROW((void)hamOnly.Fortune(WalletCurrency::Coin), engine::NullReferenceException);
  EXPECT_THROW(hamOnly.Add(WalletCurrency::Coin, 1), engine::NullReferenceException);

  std::vector<Wallet::Pair> coin;
  coin.emplace_back(WalletCurrency::Coin, std::make_unique<FakeDao<int>>(0));
  Wallet coinOnly(std::move(coin));
  EXPECT_THROW(coinOnly.Spend(WalletCurrency::Ham, 1), engine::IndexOutOfRangeException);
  EXPECT_THROW(coinOnly.Set(static_cast<WalletCurrency>(-1), 1), engine::IndexOutOfRangeException);

  EXPECT_THROW(Wallet(std::vector<Wallet::Pair>{}), engine::InvalidOperationException);
}

using WalletStoreTest = store_test::StoreFixture;

TEST_F(WalletStoreTest, CoinsSurviveARestartAndWallMaterialDoesNot) {
  auto build = [this](store_test::Storage::MemoryDocumentDB& memory) {
    std::vector<Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(*store_, "w.coins", 0));
    pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(memory, "w.ham", 0));
    return std::make_unique<Wallet>(std::move(pairs));
  };
  {
    store_test::Storage::MemoryDocumentDB memory;
    auto wallet = build(memory);
    wallet->Add(WalletCurrency::Coin, 30);
    wallet->Add(WalletCurrency::Ham, 12);
    store_->Tick();
  }
  Restart();
  store_test::Storage::MemoryDocumentDB memory;
  auto wallet = build(memory);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 30);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), 0);
}

}  // namespace
