#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/storage/Dao.h"
#include "core/storage/DaoPrefix.h"
#include "core/storage/IDaoFactory.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// Self-test of the persistent store: before the first frame it writes one
/// value of each kind through plain and prefixed accessors, then makes the
/// accessors again so that their next reads ask the store. Meant for a
/// scene whose installer binds a test store (`DAOTestInstaller`).
class DAOTest : public engine::Component {
 public:
  struct TestData {
    std::int32_t a = 0;
    friend bool operator==(const TestData&, const TestData&) = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(TestData, a)
  };

  void Construct(IDaoFactory& dao) { this->dao = &dao; }
  void Start() override;
  /// Does nothing (an editor button's target).
  void TestGet() {}

 private:
  void CreateAccessors();

  IDaoFactory* dao = nullptr;
  std::unique_ptr<Dao<std::int32_t>> daoInt;
  std::unique_ptr<Dao<std::string>> daoStr;
  std::unique_ptr<Dao<float>> daoFloat;
  std::unique_ptr<Dao<TestData>> daoStruct;
  std::unique_ptr<DaoPrefix<std::int32_t>> daoIntPrefix;
  std::unique_ptr<DaoPrefix<std::string>> daoStrPrefix;
  std::unique_ptr<DaoPrefix<float>> daoFloatPrefix;
  std::unique_ptr<DaoPrefix<TestData>> daoStructPrefix;
};

}  // namespace Quenvar::SDK
