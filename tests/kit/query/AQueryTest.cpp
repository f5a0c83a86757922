/*
 * Tests the AQuery registry, which keeps one item per name, and the scene components that register
 * themselves in it. Items join on injection, except AQueryTransform, which joins at its first
 * frame, and leave when destroyed. Nearly all items here share the default name None, so they
 * compete for one slot, which is how replacement and removal are observed.
 */
#include <memory>

#include "engine/ui/Text.h"
#include "kit/query/AQuery.h"
#include "kit/query/AQueryItems.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using engine::GameObject;
using Quenvar::IDS::AQueryName;

namespace {

class AQueryTest : public testsupport::UiFixture {
 protected:
  template <class T>
  T& Item(const std::string& name, bool active = true) {
    GameObject& go = Rect(name, 0, 0, 10, 10);
    // The active state is set before the component is added, so an item on an inactive object is
    // injected without ever having been awake.
    go.SetActive(active);
    auto& item = go.AddComponent<T>();
    Inject(item);
    return item;
  }
  // Owned by the scene's container, as in the game: it outlives the items, which leave it when destroyed.
  AQuery& query = scene().container().BindOwned<IAQuery>(std::make_unique<AQuery>());
};

/// A plain item, not a scene component.
class Loose : public IAQueryItem {
 public:
  // Holds a plain reference, so the object must outlive this item. Setting its name does nothing;
  // it stays None.
  explicit Loose(GameObject& go) : go_(go) {}
  AQueryName Name() const override { return AQueryName::None; }
  void Name(AQueryName) override {}
  GameObject& Go() override { return go_; }

 private:
  GameObject& go_;
};

// Removal goes by name and does not compare items: destroying first clears the slot although
// second holds it by then.
TEST_F(AQueryTest, LaterItemWinsAndDestroyingTheEarlierEmptiesTheSlot) {
  auto& first = Item<AQueryVisible>("first");
  EXPECT_EQ(query.Get(AQueryName::None), &first);
  auto& second = Item<AQueryVisible>("second");
  EXPECT_EQ(query.Get(AQueryName::None), &second);
  engine::Destroy(first.gameObject());
  EXPECT_EQ(query.Get(AQueryName::None), nullptr);  // removed by name, whichever item held it
}

// A typed lookup finds the item in the slot first and then asks whether it is of the requested
// kind. A text item also answers as a visible item; a mismatch gives null, not an exception.
TEST_F(AQueryTest, TypedLookUpAnswersOnlyForItsKind) {
  auto& text = Item<AQueryText>("text");
  EXPECT_EQ(query.Get<IAQueryText>(AQueryName::None), &text);
  EXPECT_EQ(query.Get<IAQueryVisible>(AQueryName::None), &text);
  EXPECT_EQ(query.Get<AQueryTransform>(AQueryName::None), nullptr);
  Loose loose(text.gameObject());
  query.Add(loose);
  EXPECT_EQ(query.Get(AQueryName::None), &loose);
  EXPECT_EQ(query.Get<IAQueryText>(AQueryName::None), nullptr);
}

// Leaving the registry must not depend on the component having been awake, so both the object and
// the component alone are destroyed while inactive.
TEST_F(AQueryTest, ItemsLeaveWhenDestroyedEvenIfNeverActive) {
  auto& hidden = Item<AQueryVisible>("hidden", false);
  EXPECT_EQ(query.Get(AQueryName::None), &hidden);
  engine::Destroy(hidden.gameObject());
  EXPECT_EQ(query.Get(AQueryName::None), nullptr);

  auto& alone = Item<AQueryVisible>("alone", false);
  GameObject& host = alone.gameObject();
  engine::Destroy(alone);  // the component alone, never awoken
  EXPECT_EQ(query.Get(AQueryName::None), nullptr);
  Frames(1);  // freed; its object's later destruction must not reach it
  engine::Destroy(host);
  Frames(1);
  EXPECT_TRUE(logs.empty());
}

// Between injection and the first frame this item cannot be found, unlike the other kinds.
TEST_F(AQueryTest, TransformItemJoinsBeforeItsFirstFrame) {
  auto& tr = Item<AQueryTransform>("tr");
  EXPECT_EQ(query.Get(AQueryName::None), nullptr);
  Frames(1);
  EXPECT_EQ(query.Get<AQueryTransform>(AQueryName::None), &tr);
  EXPECT_EQ(&tr.Tr(), &tr.transform());
  EXPECT_EQ(&tr.Go(), &tr.gameObject());
}

TEST_F(AQueryTest, RenamingMovesAndUnknownNamesAreOutOfRange) {
  auto& item = Item<AQueryVisible>("item");
  Loose loose(item.gameObject());
  query.Add(loose);
  // The order matters when both names are equal: removing after adding would empty the slot the
  // item had just taken.
  item.Name(AQueryName::None);  // empties the old slot, then takes the new one
  EXPECT_EQ(query.Get(AQueryName::None), &item);
  const auto outside = static_cast<AQueryName>(1);
  EXPECT_THROW(query.Get(outside), engine::IndexOutOfRangeException);
  // A failed rename is not rolled back: the item has left its old slot and holds no other.
  EXPECT_THROW(item.Name(outside), engine::IndexOutOfRangeException);
  EXPECT_EQ(query.Get(AQueryName::None), nullptr);  // the old slot was emptied first
}

// With a visibilityTarget set, hiding the text item switches off the badge. The AQueryVisible item
// made by the helper has no target assigned and switches its own object.
TEST_F(AQueryTest, TextAndVisibilityItemsDriveTheirTargets) {
  GameObject& badge = Rect("badge", 0, 0, 10, 10);
  GameObject& go = Rect("label", 0, 0, 10, 10);
  auto& label = go.AddComponent<engine::ui::Text>();
  auto& text = go.AddComponent<AQueryText>();
  text.visibilityTarget = engine::Handle<GameObject>(badge);
  text.text = engine::Handle<engine::ui::Text>(label);
  Inject(text);
  IAQueryText& asText = *query.Get<IAQueryText>(AQueryName::None);
  asText.Text("12");
  EXPECT_EQ(label.text, "12");
  EXPECT_EQ(asText.Text(), "12");
  query.Get<IAQueryVisible>(AQueryName::None)->IsVisible(false);
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_FALSE(text.IsVisible());

  auto& visible = Item<AQueryVisible>("visible");
  visible.IsVisible(false);
  EXPECT_FALSE(visible.gameObject().activeSelf());
  EXPECT_FALSE(visible.IsVisible());
}

}  // namespace
