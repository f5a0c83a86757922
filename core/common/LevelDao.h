#pragma once
#include <cstdint>
#include <limits>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// The persisted level number with a last-value stream of it.
class ILevelDao {
 public:
  virtual ~ILevelDao() = default;
  virtual std::int32_t LevelNumber() = 0;
  virtual void LevelNumber(std::int32_t number) = 0;
  virtual engine::rx::Observable<std::int32_t> Observable() = 0;
};

/// The level number under "level" (default 1).
class LevelDao final : public ILevelDao {
 public:
  explicit LevelDao(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB)
      : _dao(documentDB, "level", 1, 1, std::numeric_limits<std::int32_t>::max()), _subject(_dao.Value()) {}

  std::int32_t LevelNumber() override { return _dao.Value(); }
  /// Stores the number, then publishes it (also when unchanged).
  void LevelNumber(std::int32_t number) override {
    _dao.Value(number);
    _subject.OnNext(number);
  }
  engine::rx::Observable<std::int32_t> Observable() override { return _subject.AsObservable(); }

 private:
  Dao<std::int32_t> _dao;
  engine::rx::BehaviorSubject<std::int32_t> _subject;
};

}  // namespace Quenvar::SDK
