#pragma once
#include <cstdint>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Scroller.h"
#include "kit/layout/IQvScroller.h"

namespace Quenvar::SDK {

/// Base of a recycling list of T: the data source of the `Scroller` on its
/// object. Each row holds `numberOfCellsPerRow` items (a positive number) in
/// one copy of `cellViewTemplate`, whose `IQvScrollerCell<T>` receives the
/// list and the row's first index.
template <class T>
class AbstractQvScroller : public engine::Component,
                           public engine::ui::IScrollerDelegate,
                           public IQvScroller<T> {
 public:
  engine::Handle<engine::GameObject> cellViewTemplate;
  float cellViewSize = 0;
  std::int32_t numberOfCellsPerRow = 1;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "cellViewTemplate", cellViewTemplate);
    engine::Field(v, "cellViewSize", cellViewSize);
    engine::Field(v, "numberOfCellsPerRow", numberOfCellsPerRow);
  }

  /// Takes the scroller on its object, hides the template, starts an empty
  /// list and becomes the scroller's data source.
  void Construct() {
    _scroller = &GetRequiredComponent<engine::ui::Scroller>();
    cellViewTemplate->SetActive(false);
    _data.clear();
    _scroller->Delegate(this);
  }

  /// Rows: the items divided by the items per row, rounded up.
  int GetNumberOfCells(engine::ui::Scroller&) override {
    if (numberOfCellsPerRow <= 0)
      throw engine::ArgumentOutOfRangeException("numberOfCellsPerRow must be positive");
    const auto count = static_cast<std::int64_t>(_data.size());
    return static_cast<int>((count + numberOfCellsPerRow - 1) / numberOfCellsPerRow);
  }
  float GetCellViewSize(engine::ui::Scroller&, int) override { return cellViewSize; }
  /// A recycled or new copy of the template, activated and given the row's
  /// data. Throws NullReferenceException when the copy has no IQvScrollerCell<T>.
  engine::GameObject& GetCellView(engine::ui::Scroller& scroller, int dataIndex, int) override {
    engine::GameObject& view = scroller.GetCellView(*cellViewTemplate);
    view.SetActive(true);
    auto* cell = view.GetComponent<IQvScrollerCell<T>>();
    if (!cell) throw engine::NullReferenceException(view.name() + ": a cell view needs an IQvScrollerCell");
    cell->SetData(_data, dataIndex * numberOfCellsPerRow);
    return view;
  }
  void AddData(const std::vector<T>& data) override { _data.insert(_data.end(), data.begin(), data.end()); }
  void AddData(const T& data) override { _data.push_back(data); }
  void Reset() override { _data.clear(); }
  /// Reloads the scroller and scrolls back to the top.
  void Refresh() override { _scroller->ReloadData(0); }

 protected:
  std::vector<T> _data;
  engine::ui::Scroller* _scroller = nullptr;
};

}  // namespace Quenvar::SDK
