#pragma once
#include <memory>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Scroller;

/// What a scroller asks of the list it shows. Called from `ReloadData`,
/// `SetScrollPosition` and the scroller's Update; must not reload the same
/// scroller from inside.
class IScrollerDelegate {
 public:
  virtual ~IScrollerDelegate() = default;
  /// Rows in the list (0 or less: none).
  virtual int GetNumberOfCells(Scroller& scroller) = 0;
  /// Height of one row in canvas units.
  virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
  /// The active view of a row coming into sight, usually one from
  /// `scroller.GetCellView(template)` filled with the row's data. The view
  /// needs a RectTransform; the scroller parents and places it. `cellIndex`
  /// equals `dataIndex` (the list does not loop).
  virtual GameObject& GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

/// A vertical recycling list over its own rectangle: it holds views only for
/// the rows in sight, laid from the top down (`spacing` between rows), and
/// keeps the views of rows that leave the sight, inactive, for reuse by the
/// next row that asks for a view of the same template. Scrolling is set in
/// code; position 0 shows the first row at the top.
class Scroller : public Component {
 public:
  /// Canvas units between two rows.
  float spacing = 0;

  void Visit(FieldVisitor& v) override { Field(v, "spacing", spacing); }
  /// Runs a reload asked for by setting the delegate.
  void Update() override;

  /// The data source; null once a delegate that is a scene component is destroyed.
  IScrollerDelegate* Delegate() const { return delegateLife_ && !*delegateLife_ ? nullptr : delegate_; }
  /// The list's data source (not owned; null detaches). The rows are asked
  /// for in the next Update, or at the next `ReloadData`.
  void Delegate(IScrollerDelegate* delegate);

  /// An inactive view once copied from `cellTemplate` and now out of sight,
  /// else a new copy of it (injected) under the scroller. The caller
  /// activates it.
  GameObject& GetCellView(const GameObject& cellTemplate);

  /// Asks the delegate again for the row count and sizes, puts every view
  /// in sight back for reuse, scrolls to `scrollPositionFactor` of the
  /// scrollable range (0 top, 1 bottom) and asks for the rows then in sight.
  /// Throws InvalidOperationException without a delegate or when the
  /// scroller's object has no RectTransform.
  void ReloadData(float scrollPositionFactor = 0);

  /// Canvas units scrolled from the top.
  float ScrollPosition() const { return scrollPosition_; }
  /// Scrolls (clamped to [0, ScrollSize]): views of rows leaving the sight
  /// go back for reuse, rows coming into sight are asked for.
  void SetScrollPosition(float position);
  /// How far the list can scroll: its height beyond the rectangle's.
  float ScrollSize() const;
  /// Rows counted by the last reload.
  int NumberOfCells() const { return static_cast<int>(offsets_.size()); }
  /// The view showing a row, or null when the row is out of sight.
  GameObject* GetActiveView(int dataIndex) const;

 private:
  struct Row {
    int dataIndex;
    Handle<GameObject> view;
  };
  struct Made {
    Handle<GameObject> view;
    Handle<const GameObject> from;
    bool inUse;
  };

  float ViewportHeight() const;
  void Refresh();
  void Recycle(GameObject* view);
  void Place(GameObject& view, int dataIndex);

  IScrollerDelegate* delegate_ = nullptr;
  std::shared_ptr<bool> delegateLife_;
  bool reloadPending_ = false;
  float scrollPosition_ = 0;
  std::vector<float> offsets_;
  std::vector<float> sizes_;
  std::vector<Row> active_;
  std::vector<Made> made_;
};

}  // namespace engine::ui
