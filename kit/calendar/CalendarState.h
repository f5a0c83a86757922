#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/common/Option.h"
#include "core/common/SimpleGrid.h"
#include "core/storage/IDocumentDB.h"
#include "engine/rx/BehaviorSubject.h"

namespace Quenvar::SDK {

enum class CalendarDayType : std::int32_t { Empty = 0, Day = 1, Week = 2 };
enum class CalendarDaySelection : std::int32_t { Normal = 0, Selected = 1, Disabled = 2, Completed = 3 };

/// One cell of the month grid.
struct CalendarStateDay {
  std::int32_t Index = 0;
  std::int32_t Day = 0;  ///< day of the month; 1 to 7 on weekday names; 0 on blanks
  CalendarDayType Type = CalendarDayType::Empty;
  CalendarDaySelection Selection = CalendarDaySelection::Normal;

  static CalendarStateDay New(std::int32_t index, std::int32_t day, CalendarDayType type, CalendarDaySelection s) {
    return {index, day, type, s};
  }
  static CalendarStateDay Empty(std::int32_t index) { return {index, 0, CalendarDayType::Empty, CalendarDaySelection::Normal}; }
  CalendarStateDay Copy(CalendarDaySelection s) const { return {Index, Day, Type, s}; }
  friend bool operator==(const CalendarStateDay&, const CalendarStateDay&) = default;
};

/// One month as a 7 × 6 grid: a row of weekday names, blanks before the
/// first day, then the days; one day at most is selected.
class CalendarState {
 public:
  using DayBuilder = std::function<CalendarStateDay(std::int32_t index, std::int32_t day)>;
  using SelectionRequest = std::pair<std::int32_t, CalendarDaySelection>;

  /// Throws InvalidOperationException when the builder makes a selected day,
  /// ArgumentOutOfRangeException for a month outside 1 to 12.
  CalendarState(std::int32_t month, std::int32_t year, DayBuilder dayBuilder);

  std::int32_t ActiveMonth() const { return _month; }
  std::int32_t Size() const { return _grid.MaxIndex(); }
  CalendarStateDay GetDay(std::int32_t index) const { return _grid.Get(index); }
  engine::rx::Observable<CalendarStateDay> Observable() const { return _subject.AsObservable(); }
  engine::rx::Observable<SelectionRequest> ObservableSelection() const { return _subjectSelection.AsObservable(); }
  Option<CalendarStateDay> SelectedDay() const;
  void Update(CalendarStateDay copy);
  /// Publishes a selection request; the state does not change.
  void TriggerState(std::int32_t index, CalendarDaySelection selection);

  /// The grid cell of a day; days past the last row wrap into the blanks of
  /// the first day row, which a month that long always leaves free.
  static std::int32_t CellOfDay(std::int32_t firstWeekday, std::int32_t day);

 private:
  SimpleGrid<CalendarStateDay> _grid{7, 6, CalendarStateDay{}};
  engine::rx::BehaviorSubject<CalendarStateDay> _subject{CalendarStateDay::Empty(-1)};
  engine::rx::BehaviorSubject<SelectionRequest> _subjectSelection{SelectionRequest{-1, CalendarDaySelection::Normal}};
  std::int32_t _selectedDayIndex = -1;
  DayBuilder _dayBuilder;
  std::int32_t _month = 1;
};

}  // namespace Quenvar::SDK

namespace Quenvar {

/// Per-date selections in the store, under "<prefix>_<year>.<month>.<day>".
class DaoCalendarSelection {
 public:
  DaoCalendarSelection(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, std::string prefix)
      : _doc(documentDB), _prefix(std::move(prefix)) {}
  void SetMonth(std::int32_t todayMonth, std::int32_t todayYear) {
    _month = todayMonth;
    _year = todayYear;
  }
  ::Quenvar::SDK::CalendarDaySelection Get(std::int32_t day, ::Quenvar::SDK::CalendarDaySelection defaultVal);
  void Set(std::int32_t day, ::Quenvar::SDK::CalendarDaySelection selection);
  std::string Key(std::int32_t day) const;

 private:
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& _doc;
  std::string _prefix;
  std::int32_t _year = 0, _month = 0;
};

}  // namespace Quenvar
