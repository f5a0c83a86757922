/*
 * Checks that a feedback player calls named component methods on its targets, in list order, at
 * each play. The methods are found through the runtime's type registry, where the fixture
 * registers them. Lit objects add their names to one shared list, which the fixture empties before
 * each test.
 */
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> played;

class Flash : public Component {
 public:
  void Light() { played.push_back(gameObject().name()); }
};

class FeedbackPlayerTest : public testsupport::EngineFixture {
 protected:
  FeedbackPlayerTest() {
    played.clear();
    runtime().types().RegisterComponent<Flash>("Flash").Method("Light", &Flash::Light);
  }
};

TEST_F(FeedbackPlayerTest, PlaysItsCallsInOrderAtEveryPlay) {
  GameObject& first = scene().CreateObject("first");
  first.AddComponent<Flash>();
  GameObject& second = scene().CreateObject("second");
  second.AddComponent<Flash>();
  auto& player = scene().CreateObject("player").AddComponent<FeedbackPlayer>();
  player.feedbacks = {{Handle<GameObject>(second), "Flash", "Light"},
                      {Handle<GameObject>(first), "Flash", "Light"}};
  EXPECT_FALSE(player.isInitialized());
  player.Initialization();
  player.PlayFeedbacks();
  Destroy(second);  // a call on a destroyed object is skipped
  player.PlayFeedbacks();
  // The first play adds "second" and "first", the second play just "first"; a play with a skipped
  // call still counts.
  EXPECT_EQ(played, (std::vector<std::string>{"second", "first", "first"}));
  EXPECT_EQ(player.playCount(), 2);

  // No method "Dim" is registered, and unlike a destroyed target an unknown method name throws.
  player.feedbacks = {{Handle<GameObject>(first), "Flash", "Dim"}};
  EXPECT_THROW(player.PlayFeedbacks(), InvalidOperationException);
}

}  // namespace
