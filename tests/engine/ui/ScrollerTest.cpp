/*
 * Checks a list that keeps views only for the rows inside its window of 250 units. A reload or a
 * scroll works out the rows in sight and asks the delegate for those that lack a view; the
 * delegate in turn takes a view from the scroller, which hands back a recycled one or a new copy
 * of the cell. The row number written into a view shows whether it was filled again after
 * recycling.
 */
#include <vector>

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Scroller.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RowView : public Component {
 public:
  int row = -1;
};

/// Rows of 100 units; records each row asked for.
class Rows : public ui::IScrollerDelegate {
 public:
  explicit Rows(const GameObject& cell) : cell_(cell) {}
  int count = 10;
  std::vector<int> asked;

  int GetNumberOfCells(ui::Scroller&) override { return count; }
  float GetCellViewSize(ui::Scroller&, int) override { return 100; }
  GameObject& GetCellView(ui::Scroller& scroller, int dataIndex, int cellIndex) override {
    EXPECT_EQ(dataIndex, cellIndex);
    asked.push_back(dataIndex);
    // The view may be a fresh copy of the inactive cell or one that showed another row, so both
    // the active flag and the row are set each time.
    GameObject& view = scroller.GetCellView(cell_);
    view.SetActive(true);
    view.GetComponent<RowView>()->row = dataIndex;
    return view;
  }

 private:
  const GameObject& cell_;
};

class ScrollerTest : public testsupport::EngineFixture {
 protected:
  // The third argument of CreateObject gives the object a RectTransform, which the cast relies on.
  // The cell serves as a template for copies and stays inactive itself.
  ScrollerTest() {
    runtime().types().RegisterComponent<RowView>("RowView");
    runtime().types().RegisterComponent<ui::Scroller>("Scroller");
    GameObject& list = scene().CreateObject("List", nullptr, true);
    static_cast<RectTransform&>(list.transform()).sizeDelta = {200, 250};
    scroller = &list.AddComponent<ui::Scroller>();
    cell = &scene().CreateObject("Cell", nullptr, true);
    cell->AddComponent<RowView>();
    cell->SetActive(false);
  }
  /// Rows in sight, in the order they are held.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (int i = 0; i < scroller->NumberOfCells(); ++i)
      if (GameObject* v = scroller->GetActiveView(i)) {
        EXPECT_TRUE(v->activeSelf());
        EXPECT_EQ(v->GetComponent<RowView>()->row, i);
        out.push_back(i);
      }
    return out;
  }
  // The row's top against the list's top, negative below it: scroll position minus the row's
  // start, so row 3 at scroll 150 gives 150 - 300 = -150. The row must be in sight, or there is no
  // view to ask.
  float Top(int row) const {
    return static_cast<RectTransform&>(scroller->GetActiveView(row)->transform()).anchoredPosition().y;
  }
  // Counts the inactive views kept for reuse as well as those in sight.
  int Copies() const { return scroller->transform().childCount(); }

  ui::Scroller* scroller = nullptr;
  GameObject* cell = nullptr;
};

TEST_F(ScrollerTest, HoldsViewsOnlyForRowsInSightAndReusesThoseThatLeave) {
  Rows rows(*cell);
  scroller->Delegate(&rows);
  Frames(1);  // the reload waits for Update
  EXPECT_EQ(rows.asked, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(Top(0), 0);
  EXPECT_FLOAT_EQ(Top(2), -200);
  EXPECT_EQ(Copies(), 3);
  GameObject* first = scroller->GetActiveView(0);

  rows.asked.clear();
  scroller->SetScrollPosition(150);  // 150 to 400: rows 1 to 3
  EXPECT_EQ(rows.asked, (std::vector<int>{3}));
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scroller->GetActiveView(3), first);  // row 0's view came back for row 3
  EXPECT_EQ(Copies(), 3);
  EXPECT_FLOAT_EQ(Top(1), 50);
  EXPECT_FLOAT_EQ(Top(3), -150);

  scroller->SetScrollPosition(1e6f);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 750);  // 10 rows of 100 in 250
  EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(Copies(), 3);
}

TEST_F(ScrollerTest, ReloadAsksForEveryRowInSightAgainAtTheGivenFactor) {
  Rows rows(*cell);
  scroller->spacing = 50;  // rows every 150: 10 rows span 1450
  scroller->Delegate(&rows);
  scroller->ReloadData(1);
  // Factor 1 is the far end: 1450 minus the window of 250 is 1200. Row 7 ends at 1150 and is out
  // of sight; rows 8 and 9 start at 1200 and 1350.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 1200);
  EXPECT_EQ(Shown(), (std::vector<int>{8, 9}));
  rows.count = 1;
  rows.asked.clear();
  scroller->ReloadData(0);
  EXPECT_EQ(rows.asked, (std::vector<int>{0}));
  EXPECT_EQ(Shown(), (std::vector<int>{0}));
  // One row of 100 fits in 250, so the scroll range is 0 and not -150.
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
  Frames(1);  // no reload is pending any more
  EXPECT_EQ(rows.asked.size(), 1u);
  rows.count = 0;
  scroller->ReloadData(0);
  EXPECT_EQ(Shown(), std::vector<int>{});
  EXPECT_EQ(Copies(), 2);  // kept, inactive, for later rows
}

TEST_F(ScrollerTest, RefusesToReloadWithoutDelegateOrRectangles) {
  EXPECT_THROW(scroller->ReloadData(0), InvalidOperationException);
  GameObject& plainCell = scene().CreateObject("Plain");
  plainCell.AddComponent<RowView>();
  Rows rows(plainCell);
  scroller->Delegate(&rows);
  EXPECT_THROW(scroller->ReloadData(0), InvalidOperationException);  // a cell view needs a RectTransform
}

}  // namespace
