/*
 * Exercises a dependency injection container: contracts are bound to one shared instance, which is
 * built on first demand after its own constructor arguments. Several test types log their names as
 * they are built, so creation order can be read from one shared list that the fixture empties
 * before each test. Other types depend on each other in a cycle, receive ticks, or are components
 * injected through the scene's container.
 */
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/inject/MonoInstaller.h"
#include "support/EngineFixture.h"

using namespace engine;
using engine::inject::Container;
using engine::inject::Ctor;

namespace {
std::vector<std::string> g_made;

struct IA {
  virtual ~IA() = default;
  virtual int A() const = 0;
};
struct IB {
  virtual ~IB() = default;
  virtual int B() const = 0;
};
struct AB : IA, IB {
  AB() { g_made.push_back("AB"); }
  int A() const override { return 1; }
  int B() const override { return 2; }
};
struct Needs {
  using Inject = Ctor<IA&, IB*>;
  Needs(IA& a, IB* b) : a(a), b(b) { g_made.push_back("Needs"); }
  IA& a;
  IB* b;
  int constructed = 0;
  // Called by the container after the constructor; the counter shows whether it ran more than
  // once.
  void Construct(IA&) { ++constructed; }
};
struct Eager {
  Eager() { g_made.push_back("Eager"); }
};
// Declared ahead because Loop2 names Loop1 in its constructor while Loop1 in turn needs Loop2.
struct Loop1;
struct Loop2 {
  using Inject = Ctor<Loop1&>;
  explicit Loop2(Loop1&) {}
};
struct Loop1 {
  using Inject = Ctor<Loop2&>;
  explicit Loop1(Loop2&) {}
};
struct Ticker : ITickable {
  int ticks = 0;
  void Tick() override { ++ticks; }
};

class Consumer : public Component {
 public:
  IA* a = nullptr;
  Needs* needs = nullptr;
  void Construct(IA& ia, Needs& n) {
    a = &ia;
    needs = &n;
  }
};

class ContainerTest : public testsupport::EngineFixture {
 protected:
  ContainerTest() { g_made.clear(); }
};
}  // namespace

TEST_F(ContainerTest, OneSingleUnderSeveralContractsIsCreatedOnceOnDemand) {
  Container c;
  c.BindSingle<AB, IA, IB>();
  EXPECT_TRUE(g_made.empty());
  IA& a = c.Resolve<IA>();
  IB& b = c.Resolve<IB>();
  // IA and IB are separate bases of AB, so the two references are cast down to AB before their
  // addresses are compared.
  EXPECT_EQ(static_cast<AB*>(&a), static_cast<AB*>(&b));
  EXPECT_EQ(g_made, std::vector<std::string>{"AB"});
}

TEST_F(ContainerTest, ConstructorInjectionThenConstructMethod) {
  Container c;
  c.BindSingle<AB, IA, IB>();
  c.BindSingle<Needs>();
  Needs& n = c.Resolve<Needs>();
  EXPECT_EQ(n.a.A(), 1);
  EXPECT_EQ(n.b->B(), 2);
  EXPECT_EQ(n.constructed, 1);
  EXPECT_EQ(g_made, (std::vector<std::string>{"AB", "Needs"}));
}

TEST_F(ContainerTest, EagerSinglesAreMadeAfterBindingsInBindingOrderUnlessAskedEarlier) {
  Container c;
  c.BindSingle<Eager>(true);
  c.BindSingle<AB, IA, IB>(true);
  (void)c.Resolve<IA>();  // asked for during the bindings: made now
  // AB already exists here, so this call adds just Eager, although Eager was bound first.
  c.CreateEagerSingles();
  EXPECT_EQ(g_made, (std::vector<std::string>{"AB", "Eager"}));
}

TEST_F(ContainerTest, ErrorsNameTheType) {
  Container c;
  try {
    c.Resolve<IA>();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("IA"), std::string::npos);
  }
  c.BindSingle<AB, IA>();
  // IA already has a binding, and a second one for the same contract is refused.
  EXPECT_THROW((c.BindSingle<AB, IA>()), InvalidOperationException);
  c.BindSingle<Loop1>();
  c.BindSingle<Loop2>();
  // Binding the pair succeeds because nothing is built yet; the cycle shows up when Loop1 asks for
  // Loop2, which asks for Loop1 again.
  EXPECT_THROW(c.Resolve<Loop1>(), InvalidOperationException);
}

TEST_F(ContainerTest, InstanceBindingsAndTicks) {
  Container c;
  Ticker t;
  c.BindInstance<ITickable>(t);
  c.AddTickable(t);
  EXPECT_EQ(&c.Resolve<ITickable>(), &t);
  c.TickAll();
  EXPECT_EQ(t.ticks, 1);
}

TEST_F(ContainerTest, ComponentConstructArgumentsAreDeducedAndRunOnce) {
  Container& c = scene().container();
  c.BindSingle<AB, IA, IB>();
  c.BindSingle<Needs>();
  GameObject& go = scene().CreateObject("x");
  // Consumer declares no Inject list, so what it receives follows from the parameters of its
  // Construct method.
  auto& consumer = c.InstantiateComponent<Consumer>(go);
  EXPECT_EQ(consumer.a->A(), 1);
  EXPECT_EQ(consumer.needs->constructed, 1);
  c.Inject(consumer);  // already injected: nothing runs twice
  EXPECT_EQ(g_made, (std::vector<std::string>{"AB", "Needs"}));
}
