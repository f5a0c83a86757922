#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/common/TemplateToComponentFactory.h"
#include "engine/assets/Template.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "kit/KitTypes.h"
#include "kit/query/AQuery.h"
#include "kit/ui/goals/GoalState.h"
#include "kit/ui/goals/UIGoalItemRenderer.h"
#include "kit/ui/goals/UIGoalListRenderer.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using engine::GameObject;

namespace {

// Two kinds of goal beyond the enumeration's None.
constexpr GoalId A = static_cast<GoalId>(1);
constexpr GoalId B = static_cast<GoalId>(2);

std::vector<GoalMeta> Metas() {
  std::vector<GoalMeta> metas(2);
  metas[0].id = A;
  metas[0].sprite = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "a.png");
  metas[1].id = B;
  metas[1].sprite = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "b.png");
  return metas;
}

TEST(GoalState, AmountsClampAtZeroAndAllGoalsMetIsPublishedOnChangeOnly) {
  GoalState state(Metas());
  std::vector<bool> reached;
  state.ObservableAllGoalReach().Subscribe([&](bool r) { reached.push_back(r); });
  EXPECT_TRUE(state.ActiveGoalIds().empty());
  EXPECT_FALSE(state.HaveGoal(A));

  state.SetGoals({{A, 3}, {B, 0}});
  EXPECT_EQ(state.ActiveGoalIds(), (std::vector<GoalId>{A, B}));
  EXPECT_EQ(state.GetGoal(A), 3);
  EXPECT_EQ(state.GetGoal(B), 0);
  EXPECT_TRUE(state.HaveGoal(B));
  EXPECT_EQ(state.GetGoal(GoalId::None), -1);
  EXPECT_EQ(reached, (std::vector<bool>{false}));

  state.UpdateGoal(A, 5);
  EXPECT_EQ(state.GetGoal(A), 0);
  state.UpdateGoal(A, 1);  // still every goal met: nothing more
  EXPECT_EQ(reached, (std::vector<bool>{false, true}));

  state.UpdateGoal(A, -2);  // a negative removal raises the amount
  EXPECT_EQ(state.GetGoal(A), 2);
  EXPECT_EQ(reached, (std::vector<bool>{false, true, false}));

  state.UpdateGoal(GoalId::None, 0);  // an id without a goal becomes a met one
  EXPECT_TRUE(state.HaveGoal(GoalId::None));
  EXPECT_EQ(state.GetGoal(GoalId::None), 0);

  state.SetGoals({{B, 1}});  // the earlier set is gone
  EXPECT_FALSE(state.HaveGoal(A));
  EXPECT_FALSE(state.HaveGoal(GoalId::None));
  EXPECT_EQ(state.ActiveGoalIds(), (std::vector<GoalId>{B}));
}

TEST(GoalState, AmountStreamsReplayOnlyTheirOwnLatestAmount) {
  GoalState state(Metas());
  state.SetGoals({{A, 3}, {B, 4}});
  std::vector<int> a, b;
  state.Observable(A).Subscribe([&](int v) { a.push_back(v); });  // the latest pair is B's
  state.Observable(B).Subscribe([&](int v) { b.push_back(v); });
  state.UpdateGoal(A, 1);
  EXPECT_EQ(a, (std::vector<int>{2}));
  EXPECT_EQ(b, (std::vector<int>{4}));
  int changes = 0;
  state.ObservableGoalsChanges().Subscribe([&](const engine::rx::Unit&) { ++changes; });
  state.SetGoals({});
  EXPECT_EQ(changes, 2);
}

TEST(GoalState, BadIdsAndDuplicatesFail) {
  std::vector<GoalMeta> twice = Metas();
  twice[1].id = A;
  EXPECT_THROW(GoalState{twice}, engine::ArgumentException);
  GoalState state(Metas());
  EXPECT_EQ(state.GetMeta(B).sprite.path(), "b.png");
  EXPECT_THROW(state.GetMeta(GoalId::None), engine::SystemException);
  EXPECT_THROW(state.UpdateGoal(static_cast<GoalId>(3), 1), engine::IndexOutOfRangeException);
  EXPECT_THROW(state.GetGoal(static_cast<GoalId>(-1)), engine::IndexOutOfRangeException);
  state.SetGoals({{A, 2}});
  EXPECT_THROW(state.SetGoals({{B, 1}, {B, 2}}), engine::ArgumentException);
  EXPECT_THROW(state.SetGoals({{B, 1}, {static_cast<GoalId>(7), 2}}), engine::IndexOutOfRangeException);
  EXPECT_EQ(state.GetGoal(A), 2);  // a refused set changes nothing
  EXPECT_EQ(state.ActiveGoalIds(), (std::vector<GoalId>{A}));
}

using ItemFactory = UIGoalListRenderer::Factory;

/// The kit's component factory, noting which earlier items were still alive at each creation.
class WatchingFactory : public ItemFactory {
 public:
  explicit WatchingFactory(engine::inject::Container& c) : inner_(c) {}
  IUIGoalItemRenderer& Create(const engine::Template& t) override {
    for (auto& h : made)
      if (h) ++aliveAtCreate;
    auto& item = inner_.Create(t);
    made.emplace_back(dynamic_cast<UIGoalItemRenderer*>(&item));
    return item;
  }
  std::vector<engine::Handle<UIGoalItemRenderer>> made;
  int aliveAtCreate = 0;

 private:
  Quenvar::SDK::BasicPool::TemplateToComponentFactory<IUIGoalItemRenderer> inner_;
};

class GoalsWidgetTest : public testsupport::UiFixture {
 protected:
  GoalsWidgetTest() {
    engine::RegisterEngineTypes(runtime().types());
    engine::ui::RegisterUiTypes(runtime().types());
    Quenvar::SDK::RegisterKitTypes(runtime().types());
    scene().container().BindInstance<IGoalState>(state);
    scene().container().BindInstance<ItemFactory>(factory);
  }
  UIGoalListRenderer& Row() {
    GameObject& go = Rect("Goals", 0, 0, 600, 200);
    auto& row = go.AddComponent<UIGoalListRenderer>();
    row.itemTemplate = engine::AssetRef<engine::Template>(item, "goal.json");
    Inject(row);
    return row;
  }
  struct View {
    std::string amount;
    bool amountShown, checkShown;
    std::string sprite;
    int plays;
  };
  View ViewOf(UIGoalItemRenderer& r) {
    return {r.textMesh->text, r.textMesh->gameObject().activeSelf(), r.checkMark->activeSelf(),
            r.image->sprite.path(), r.GetComponent<engine::FeedbackPlayer>()->playCount()};
  }

  // Owned by the scene's container, as in the game: it outlives the items, which leave it when destroyed.
  AQuery& query = scene().container().BindOwned<IAQuery>(std::make_unique<AQuery>());
  GoalState state{Metas()};
  WatchingFactory factory{scene().container()};
  std::shared_ptr<engine::Template> item = std::make_shared<engine::Template>(nlohmann::json::parse(R"({
      "name": "Goal", "position": [0, 0, 5], "scale": [2, 2, 2], "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "Image"}, {"type": "FeedbackPlayer"}, {"type": "AQueryVisible"},
                     {"type": "UIGoalItemRenderer", "image": "Goal", "textMesh": "Goal/Amount",
                      "checkMark": "Goal/Check"}],
      "children": [{"name": "Amount", "rect": {}, "components": [{"type": "Text"}]},
                   {"name": "Check", "rect": {}}]})"));
};

TEST_F(GoalsWidgetTest, RowShowsEachGoalWithItsAmountOrACheckMark) {
  UIGoalListRenderer& row = Row();
  EXPECT_TRUE(factory.made.empty());  // no set yet: an empty row
  state.SetGoals({{A, 3}, {B, 0}});
  ASSERT_EQ(factory.made.size(), 2u);
  UIGoalItemRenderer& a = *factory.made[0];
  UIGoalItemRenderer& b = *factory.made[1];
  EXPECT_EQ(&a.transform().GetChild(0).gameObject(), &a.textMesh->gameObject());
  EXPECT_EQ(a.transform().parent(), &row.transform());
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(a.transform().localScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(a.transform().localPosition().z, 0);

  View va = ViewOf(a), vb = ViewOf(b);
  EXPECT_EQ(va.amount, "3");
  EXPECT_TRUE(va.amountShown);
  EXPECT_FALSE(va.checkShown);
  EXPECT_EQ(va.sprite, "a.png");
  EXPECT_GE(va.plays, 1);  // the feedback plays as the item appears
  EXPECT_FALSE(vb.amountShown);
  EXPECT_TRUE(vb.checkShown);
  EXPECT_EQ(vb.sprite, "b.png");

  state.UpdateGoal(A, 1);
  EXPECT_EQ(ViewOf(a).amount, "2");
  EXPECT_EQ(ViewOf(a).plays, va.plays + 1);
  EXPECT_EQ(ViewOf(b).plays, vb.plays);
  state.UpdateGoal(A, 2);
  EXPECT_FALSE(ViewOf(a).amountShown);
  EXPECT_TRUE(ViewOf(a).checkShown);
}

TEST_F(GoalsWidgetTest, ANewSetRebuildsTheWholeRowAfterRemovingTheOldItems) {
  Row();
  state.SetGoals({{A, 3}, {B, 2}});
  EXPECT_EQ(factory.aliveAtCreate, 1);  // B's creation saw A, nothing older
  state.SetGoals({{B, 5}});
  EXPECT_EQ(factory.aliveAtCreate, 1);  // both earlier items were gone before the new one
  ASSERT_EQ(factory.made.size(), 3u);
  EXPECT_FALSE(factory.made[0]);
  EXPECT_FALSE(factory.made[1]);
  EXPECT_EQ(ViewOf(*factory.made[2]).amount, "5");
}

TEST_F(GoalsWidgetTest, ItemNeedsItsQueryItemAndFeedbackPlayer) {
  GameObject& go = Rect("bare", 0, 0, 10, 10);
  auto& r = go.AddComponent<UIGoalItemRenderer>();
  EXPECT_THROW(Inject(r), engine::InvalidOperationException);
}

}  // namespace
