/*
 * Tests how drawing a wall is charged and how touches turn into published drawing paths. The
 * WallConsumption tests feed amounts straight to the class and compare the wallet with the
 * fraction still due. The DrawingTest cases push touches into the input service; the controller
 * answers with DrawingPath values on the bus, and the fixture records a sample of each one. Tests
 * then check the number of samples as well as their contents, so a touch that should publish
 * nothing is caught too.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "kit/input/InputSimple.h"
#include "game/walls/WallsFixture.h"

using namespace wallstest;
using Game::DrawingPath;
using Game::DrawingZone;
using Game::DrawingZoneProfile;
using Game::WallDrawingInputController;

// Amounts add up until more than 1 is due, and then the whole units are paid. The growing wall
// goes 0, 0.8, then 1.8 (pays 1, leaves 0.8), then 1.6 (pays 1, leaves 0.6): 2 spent in all.
// Exactly 1.0 is not yet more than 1, so it stays due until a further 0.01 arrives. A negative
// amount lowers what is due.
TEST(WallConsumption, ChargesWholeUnitsOnceMoreThanOneIsDue) {
  struct Case {
    const char* name;
    std::vector<float> amounts;
    int spent;
    float due;
  };
  const Case cases[] = {
      // cost 2 over wall lengths 0, 0.4, 0.9, 1.3
      {"growing wall", {0, 0.8f, 1.0f, 0.8f}, 2, 0.6f},
      {"exactly one", {1.0f}, 0, 1.0f},
      {"one then a little", {1.0f, 0.01f}, 1, 0.01f},
      {"shrinking segment", {0.5f, -0.3f}, 0, 0.2f},
      {"two at once", {2.5f}, 2, 0.5f},
  };
  // Each case has its own wallet and consumption, and the 10 units are more than any case spends,
  // so the wallet never limits the result.
  for (const Case& c : cases) {
    Storage::MemoryDocumentDB db;
    auto wallet = MakeWallet(db);
    wallet->Set(WalletCurrency::Ham, 10);
    Game::WallConsumption consumption(*wallet);
    for (float a : c.amounts) consumption.Consume(a);
    EXPECT_EQ(10 - wallet->Fortune(WalletCurrency::Ham), c.spent) << c.name;
    EXPECT_NEAR(consumption.due(), c.due, 1e-5) << c.name;
  }
}

TEST(WallConsumption, MoreDueThanThereIsSpendsWhatIsLeft) {
  Storage::MemoryDocumentDB db;
  auto wallet = MakeWallet(db);
  wallet->Set(WalletCurrency::Ham, 2);
  Game::WallConsumption consumption(*wallet);
  EXPECT_TRUE(consumption.CanBuild());
  consumption.Consume(3.5f);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), 0);
  EXPECT_FALSE(consumption.CanBuild());
  EXPECT_NEAR(consumption.due(), 0.5f, 1e-6);
}

namespace {

// The second Double entry, with its 9s, shows whether a lookup stops at the first match. Triple is
// left out on purpose, for the tests of a type that has no entry.
std::shared_ptr<DrawingZoneProfile> Profile() {
  auto p = std::make_shared<DrawingZoneProfile>();
  p->configs = {{DrawingZone::Type::Regular, {0.1f, 0.2f, 0.3f, 1}, 1, 1},
                {DrawingZone::Type::Double, {0.4f, 0.5f, 0.6f, 1}, 2, 2},
                {DrawingZone::Type::Double, {1, 1, 1, 1}, 9, 9}};
  return p;
}

class DrawingTest : public WallsTest {
 protected:
  DrawingTest() {
    // The input is bound before the controller is injected, so the controller listens to the
    // object that Touch pushes into.
    scene().container().BindInstance<Quenvar::SDK::IInputSimple>(input);
    auto& go = scene().CreateObject("Drawing");
    controller = &go.AddComponent<WallDrawingInputController>();
    scene().container().Inject(*controller);
    // Subscribing delivers the current value at once, so one sample is already there before any
    // touch.
    bus.GetObservable<DrawingPath>().Subscribe([this](const DrawingPath& d) { seen.push_back(Seen(d)); });
    seen.clear();  // the empty value
  }
  struct Sample {
    int lastIndex;
    bool completed;
    float mult, cost;
    engine::Vector3 last;
  };
  // Copies the figures out as the value arrives, so that later changes to the path cannot alter
  // earlier samples. An index of -99 marks a value with no path at all, and the last point is only
  // read when the path has one.
  static Sample Seen(const DrawingPath& d) {
    if (!d.Path) return {-99, false, d.Mult, d.Cost, {}};
    return {d.Path->LastIndex(), d.Path->Completed(), d.Mult, d.Cost,
            d.Path->LastIndex() >= 0 ? d.Path->LastPoint() : engine::Vector3{}};
  }
  // The callers run a frame after adding a zone, before they rely on its values.
  DrawingZone& Zone(engine::GameObject& go, DrawingZone::Type type) {
    auto& z = go.AddComponent<DrawingZone>();
    z.type = type;
    z.profile = engine::AssetRef<DrawingZoneProfile>(profile);
    return z;
  }
  // Takes ground coordinates and converts them to a screen point. The false says that the touch is
  // not over the interface.
  void Touch(QvTouchPhase phase, float x, float y) { input.Push({phase, Screen(x, y), false}); }

  Quenvar::SDK::InputSimple input;
  WallDrawingInputController* controller = nullptr;
  std::shared_ptr<DrawingZoneProfile> profile = Profile();
  std::vector<Sample> seen;
};

}  // namespace

TEST_F(DrawingTest, ProfileAndZoneValues) {
  DrawingZoneProfile::Config c;
  EXPECT_TRUE(profile->Get(DrawingZone::Type::Double, c));
  EXPECT_FLOAT_EQ(c.multiplier, 2);  // the first of two
  EXPECT_FALSE(profile->Get(DrawingZone::Type::Triple, c));
  // The failed lookup resets the config: it held the Double entry before, and now reads Regular.
  EXPECT_EQ(c.type, DrawingZone::Type::Regular);

  auto& sprite = scene().CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
  auto& listed = Zone(*ground, DrawingZone::Type::Double);
  // The sprite's own 0.3 takes the place of the profile colour's alpha of 1; red, green and blue
  // come from the profile.
  listed.sprites = {{0.3f, engine::Handle<engine::SpriteRenderer>(&sprite)}};
  // With no Triple entry in the profile, multiplier, cost and colour all end up as zeros.
  auto& unlisted = Zone(Ground("Other", {30, 0}, {5, 5}), DrawingZone::Type::Triple);
  Frames(1);
  EXPECT_FLOAT_EQ(listed.GetCost(), 2);
  EXPECT_EQ(sprite.color, engine::Color(0.4f, 0.5f, 0.6f, 0.3f));
  EXPECT_FLOAT_EQ(unlisted.GetMultiplier(), 0);
  EXPECT_FLOAT_EQ(unlisted.GetCost(), 0);
  EXPECT_EQ(unlisted.GetColor(), engine::Color(0, 0, 0, 0));
}

TEST_F(DrawingTest, AStrokeOnAZoneCarriesItsValues) {
  Zone(*ground, DrawingZone::Type::Double);
  Frames(1);
  Touch(QvTouchPhase::Start, 0, 0);
  Touch(QvTouchPhase::Move, 0.5f, 0);
  Touch(QvTouchPhase::Move, 0.8f, 0);  // within the spacing of point 0: moves the last point
  Touch(QvTouchPhase::Move, 2, 0);
  Touch(QvTouchPhase::End, 2, 0);
  // Each of the five touches publishes once. The move to 0.8 keeps index 1, because it shifts
  // point 1 instead of adding a point, and the release at 2 completes the path without adding one
  // either.
  ASSERT_EQ(seen.size(), 5u);
  const int lastIndex[] = {0, 1, 1, 2, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i].lastIndex, lastIndex[i]) << i;
  EXPECT_NEAR(seen[2].last.x, 0.8f, 1e-4);
  EXPECT_NEAR(seen[3].last.x, 2, 1e-4);
  EXPECT_TRUE(seen[4].completed);
  for (const Sample& s : seen) {
    EXPECT_FLOAT_EQ(s.mult, 2);
    EXPECT_FLOAT_EQ(s.cost, 2);
  }
}

TEST_F(DrawingTest, ZoneValuesCarryOverButTheMultiplierStartsAtOne) {
  Zone(*ground, DrawingZone::Type::Double);
  Ground("Bare", {30, 0}, {5, 5});
  Frames(1);
  Touch(QvTouchPhase::Start, 0, 0);
  Touch(QvTouchPhase::End, 0, 0);
  // Drops the first stroke's samples, so that index 0 below is the press on the bare ground.
  seen.clear();
  Touch(QvTouchPhase::Start, 30, 0);
  Touch(QvTouchPhase::End, 30, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].mult, 1);
  // The bare piece has no zone, so the cost of 2 from the earlier stroke is still in force while
  // the multiplier is back at 1.
  EXPECT_FLOAT_EQ(seen[0].cost, 2);
}

TEST_F(DrawingTest, APressOffTheGroundStartsThePathAtTheFirstGroundPoint) {
  Touch(QvTouchPhase::Start, 50, 50);
  EXPECT_TRUE(seen.empty());
  Touch(QvTouchPhase::Move, 3, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].lastIndex, 0);
  EXPECT_NEAR(seen[0].last.x, 3, 1e-4);
}

TEST_F(DrawingTest, AStrokeStaysOnItsFirstGroundPiece) {
  Ground("Next", {12, 0}, {4, 20});  // touches the first piece at x = 10
  Touch(QvTouchPhase::Start, 0, 0);
  // The point x = 12 lies on the neighbouring piece, so this move publishes nothing. The stroke is
  // not ended by it: the move back to x = 4 adds point 1.
  Touch(QvTouchPhase::Move, 12, 0);
  EXPECT_EQ(seen.size(), 1u);
  Touch(QvTouchPhase::Move, 4, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].lastIndex, 1);
}

TEST_F(DrawingTest, AnObstacleCompletesThePathAndTheReleaseAddsNothing) {
  Obstacle({3, 0});
  Touch(QvTouchPhase::Start, 0, 0);
  Touch(QvTouchPhase::Move, 2.45f, 0);  // within 0.1 of the obstacle's face at 2.5
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[1].completed);
  // The path was already completed by the move, so the release must not publish a second
  // completion.
  Touch(QvTouchPhase::End, 2.45f, 0);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DrawingTest, NoMaterialStopsTheStrokeUntilTheNextPress) {
  wallet->Set(WalletCurrency::Ham, 0);
  // Even without material the press publishes a path with its first point. The move then completes
  // that path instead of adding a point, which is why both samples have index 0.
  Touch(QvTouchPhase::Start, 0, 0);
  Touch(QvTouchPhase::Move, 2, 0);
  wallet->Set(WalletCurrency::Ham, 5);
  Touch(QvTouchPhase::Move, 4, 0);  // material is back: the stroke stays stopped
  Touch(QvTouchPhase::End, 4, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].lastIndex, 0);
  EXPECT_EQ(seen[1].lastIndex, 0);
  EXPECT_TRUE(seen[1].completed);

  Touch(QvTouchPhase::Start, 1, 0);
  Touch(QvTouchPhase::Move, 4, 0);
  // The new press starts a fresh path while there is material, so its first move reaches index 1.
  EXPECT_EQ(seen.back().lastIndex, 1);
}

TEST_F(DrawingTest, APressOverTheInterfaceStillDraws) {
  // The true marks the touch as being over the interface, and the path must start all the same.
  input.Push({QvTouchPhase::Start, Screen(0, 0), true});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].lastIndex, 0);
}
