#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/common/ComponentFetch.h"
#include "core/common/InjectComponent.h"
#include "core/common/ObjectToObjectFactory.h"
#include "core/common/ObjectToObjectFactoryWithPosition.h"
#include "core/common/QvExtendComponent.h"
#include "core/common/RegisterSelf.h"
#include "core/common/SimpleComponentFactory.h"
#include "core/common/SimpleFactory.h"
#include "core/common/SimpleSpawner.h"
#include "core/common/TemplateToComponentFactory.h"
#include "core/common/ZClassFactory.h"
#include "core/signal/Signal.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using engine::GameObject;
using engine::Template;
using engine::Vector3;

namespace {

struct Ping {
  int n = 0;
};

// Asks for the bus at injection and reads it when enabled.
class BusUser : public engine::Component {
 public:
  ISignal* bus = nullptr;
  bool busAtEnable = false;
  void Construct(ISignal& signal) { bus = &signal; }
  void OnEnable() override { busAtEnable = bus != nullptr; }
};

class Wing : public engine::Component {};

class Lazy : public Quenvar::Sdk::QvExtendComponent {
 public:
  engine::Handle<Wing> wing;
  Wing& GetWing() { return LazyComponent(wing); }
};

struct Plain {
  using Inject = engine::inject::Ctor<ISignal&>;
  explicit Plain(ISignal& s) : bus(s) {}
  ISignal& bus;
};

bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }

class TemplateFactoriesTest : public testsupport::EngineFixture {
 protected:
  TemplateFactoriesTest() {
    runtime().types().RegisterComponent<BusUser>("BusUser");
    runtime().types().RegisterComponent<Wing>("Wing");
    container().BindSingle<Signal, ISignal>();
  }
  engine::inject::Container& container() { return scene().container(); }
  std::shared_ptr<Template> bug = std::make_shared<Template>(nlohmann::json::parse(
      R"({"name": "Bug", "position": [4, 5, 6], "rotation": [30, 0, 0], "components": [{"type": "BusUser"}],
          "children": [{"name": "Wing", "components": [{"type": "Wing"}]}]})"));
  std::shared_ptr<Template> stone = std::make_shared<Template>(
      nlohmann::json::parse(R"({"name": "Stone", "components": [{"type": "BusUser"}]})"));
};

}  // namespace

TEST_F(TemplateFactoriesTest, ObjectFactoriesPlaceEveryCopyIgnoringTheTemplatePoseWithItsServicesReady) {
  BasicPool::ObjectToObjectFactory atOrigin(container());
  BasicPool::ObjectToObjectFactoryWithPosition atPoint(container());
  GameObject* copies[] = {&atOrigin.Create(*bug), &atPoint.Create(Vector3(1, 2, 0), *bug)};
  Vector3 want[] = {Vector3(0.f), Vector3(1, 2, 0)};
  for (int i = 0; i < 2; ++i) {
    GameObject& copy = *copies[i];
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_TRUE(Near(copy.transform().position(), want[i])) << i;
    EXPECT_LT(std::fabs(std::fabs(copy.transform().rotation().w) - 1.f), 1e-6f) << i;
    auto* user = copy.GetComponent<BusUser>();
    EXPECT_TRUE(user->busAtEnable) << i;
    EXPECT_EQ(user->bus, &container().Resolve<ISignal>());
  }
  EXPECT_NE(copies[0], copies[1]);
}

TEST_F(TemplateFactoriesTest, TemplateFactoryIsTheBindableContract) {
  using TemplateFactory = engine::inject::IFactory<GameObject&, const Template&>;
  container().BindSingle<BasicPool::ObjectToObjectFactory, TemplateFactory>();
  GameObject& copy = container().Resolve<TemplateFactory>().Create(*stone);
  EXPECT_EQ(copy.name(), "Stone");
}

TEST_F(TemplateFactoriesTest, ComponentFactoriesReturnTheCopysComponentOrFailWithoutOne) {
  BasicPool::TemplateToComponentFactory<Wing> wings(container());
  EXPECT_EQ(wings.Create(*bug).gameObject().name(), "Wing");
  BasicPool::SimpleComponentFactory<BusUser> users(container(), bug);
  EXPECT_EQ(users.Create().gameObject().name(), "Bug");
  EXPECT_THROW(wings.Create(*stone), engine::InvalidOperationException);
  BasicPool::SimpleComponentFactory<BusUser> empty(container(), nullptr);
  EXPECT_THROW(empty.Create(), engine::NullReferenceException);
}

TEST_F(TemplateFactoriesTest, SimpleFactoryAndSpawnerBindOverTheContainer) {
  SimpleFactory<Wing>& bound = SimpleFactory<Wing>::Bind(container(), bug);
  EXPECT_EQ(&container().Resolve<ISimpleFactory<Wing>>(), &bound);
  EXPECT_EQ(container().Resolve<ISimpleFactory<Wing>>().Create().gameObject().name(), "Wing");

  BasicPool::TemplateToComponentFactory<BusUser> users(container());
  SimpleSpawner<BusUser>::Bind(container(), stone, users);
  BusUser& spawned = container().Resolve<ISimpleSpawner<BusUser>>().Create();
  EXPECT_EQ(spawned.gameObject().name(), "Stone");
  EXPECT_TRUE(spawned.busAtEnable);
}

TEST_F(TemplateFactoriesTest, ZClassFactoryAndInjectComponentResolveDependencies) {
  ZClassFactory<Plain> plains(container());
  std::unique_ptr<Plain> a = plains.Create();
  std::unique_ptr<Plain> b = plains.Create();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(&a->bus, &container().Resolve<ISignal>());

  InjectComponent adder(container());
  GameObject& host = scene().CreateObject("host");
  IInjectComponent& contract = adder;
  BusUser& added = contract.Add<BusUser>(host);
  EXPECT_EQ(added.bus, &container().Resolve<ISignal>());
  EXPECT_TRUE(added.busAtEnable);
  EXPECT_EQ(host.GetComponent<BusUser>(), &added);
}

TEST_F(TemplateFactoriesTest, RegisterSelfReplaysNullOnlyOnThePlainStream) {
  RegisterSelf<Ping*>& slot = RegisterSelf<Ping*>::Bind(container());
  IRegisterSelf<Ping*>& contract = container().Resolve<IRegisterSelf<Ping*>>();
  EXPECT_EQ(&contract, &slot);
  std::vector<Ping*> all, notNull;
  auto s1 = contract.Observable().Subscribe([&](Ping* p) { all.push_back(p); });
  auto s2 = contract.NotNullObservable().Subscribe([&](Ping* p) { notNull.push_back(p); });
  EXPECT_EQ(all, std::vector<Ping*>{nullptr});
  EXPECT_TRUE(notNull.empty());
  Ping ping;
  contract.Register(&ping);
  contract.Register(&ping);  // the same value is published again
  contract.Register(nullptr);
  EXPECT_EQ(all, (std::vector<Ping*>{nullptr, &ping, &ping, nullptr}));
  EXPECT_EQ(notNull, (std::vector<Ping*>{&ping, &ping}));
  EXPECT_EQ(contract.Current(), nullptr);
  s1.Dispose();
  s2.Dispose();
}

TEST_F(TemplateFactoriesTest, LazyComponentLooksUpOnceAndFailsWhileMissing) {
  GameObject& go = scene().CreateObject("lazy");
  Lazy& lazy = go.AddComponent<Lazy>();
  try {
    lazy.GetWing();
    FAIL() << "expected a throw";
  } catch (const engine::SystemException& e) {
    EXPECT_NE(std::string(e.what()).find("is not on the object lazy"), std::string::npos) << e.what();
  }
  Wing& first = go.AddComponent<Wing>();
  EXPECT_EQ(&lazy.GetWing(), &first);  // the empty result was not kept
  // A filled cache is returned as is, even where a look-up would find another.
  GameObject& other = scene().CreateObject("other");
  Wing& elsewhere = other.AddComponent<Wing>();
  lazy.wing = elsewhere;
  EXPECT_EQ(&lazy.GetWing(), &elsewhere);
  engine::Destroy(other);
  EXPECT_THROW(lazy.GetWing(), engine::NullReferenceException);
}

TEST_F(TemplateFactoriesTest, FetchSelfAndParentPrefersItsOwnObjectThenAncestors) {
  GameObject& top = scene().CreateObject("top");
  GameObject& mid = scene().CreateObject("mid", &top.transform());
  GameObject& leaf = scene().CreateObject("leaf", &mid.transform());
  Wing& topWing = top.AddComponent<Wing>();
  Wing& leafWing = leaf.AddComponent<Wing>();
  using Quenvar::Sdk::Tools::ComponentFetch;
  EXPECT_EQ(ComponentFetch::FetchSelfAndParent<Wing>(leafWing, false), &leafWing);
  EXPECT_EQ(ComponentFetch::FetchSelfAndParent<Wing>(mid.transform(), false), &topWing);
  top.SetActive(false);
  EXPECT_EQ(ComponentFetch::FetchSelfAndParent<Wing>(mid.transform(), false), nullptr);
  EXPECT_EQ(ComponentFetch::FetchSelfAndParent<Wing>(mid.transform(), true), &topWing);
  EXPECT_EQ(ComponentFetch::FetchSelfAndParent<Wing>(leafWing, false),
            &leafWing);  // own object, even inactive
}
