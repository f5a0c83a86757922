#include "services/devtools/DAOTest.h"

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

void DAOTest::Start() {
  if (!dao) throw engine::NullReferenceException("DAOTest has no DAO factory");
  CreateAccessors();
  daoInt->Value(42);
  daoStr->Value("hello world");
  daoFloat->Value(3.14f);
  daoStruct->Value(TestData{42});
  daoIntPrefix->Set("subkey", 42);
  daoFloatPrefix->Set("subkey", 3.14f);
  daoStrPrefix->Set("subkey", "hello world");
  daoStructPrefix->Set("subkey", TestData{3});
  // Fresh accessors: their first reads go to the store, not a cache.
  CreateAccessors();
}

void DAOTest::CreateAccessors() {
  daoInt = dao->Create<std::int32_t>("int", 0);
  daoStr = dao->Create<std::string>("str", "");
  daoFloat = dao->Create<float>("float", 0.f);
  daoStruct = dao->Create<TestData>("struct", TestData{0});
  daoIntPrefix = dao->CreatePrefix<std::int32_t>("prefix-int");
  daoStrPrefix = dao->CreatePrefix<std::string>("prefix-str");
  daoFloatPrefix = dao->CreatePrefix<float>("prefix-float");
  daoStructPrefix = dao->CreatePrefix<TestData>("prefix-TestData");
}

}  // namespace Quenvar::SDK
