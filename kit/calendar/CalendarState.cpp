#include "kit/calendar/CalendarState.h"

#include <chrono>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

CalendarState::CalendarState(std::int32_t month, std::int32_t year, DayBuilder dayBuilder)
    : _dayBuilder(std::move(dayBuilder)), _month(month) {
  using namespace std::chrono;
  if (month < 1 || month > 12) throw engine::ArgumentOutOfRangeException("month " + std::to_string(month));
  year_month_day first{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)), day(1)};
  const auto f = static_cast<std::int32_t>(weekday(sys_days(first)).c_encoding());  // Sunday = 0
  const auto last = static_cast<std::int32_t>(
      static_cast<unsigned>(year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(static_cast<unsigned>(month)))).day()));
  for (std::int32_t i = 0; i < 7; ++i) _grid.Put(i, {i, i + 1, CalendarDayType::Week, CalendarDaySelection::Normal});
  for (std::int32_t i = 7; i < 7 + f; ++i) _grid.Put(i, CalendarStateDay::Empty(i));
  for (std::int32_t d = 1; d <= last; ++d) {
    std::int32_t index = CellOfDay(f, d);
    CalendarStateDay cell = _dayBuilder(index, d);
    if (cell.Selection == CalendarDaySelection::Selected)
      throw engine::InvalidOperationException("day builder cannot make status selection to selected");
    _grid.Put(index, cell);
  }
}

std::int32_t CalendarState::CellOfDay(std::int32_t firstWeekday, std::int32_t day) {
  std::int32_t index = firstWeekday + 6 + day;
  return index < 42 ? index : index - 35;
}

Option<CalendarStateDay> CalendarState::SelectedDay() const {
  if (_selectedDayIndex < 0) return Option<CalendarStateDay>::None();
  return Option<CalendarStateDay>::Some(_grid.Get(_selectedDayIndex));
}

void CalendarState::Update(CalendarStateDay copy) {
  _grid.Put(copy.Index, copy);
  std::int32_t previous = _selectedDayIndex;
  if (copy.Selection == CalendarDaySelection::Selected && copy.Index != previous) {
    _selectedDayIndex = copy.Index;
    if (previous >= 0) {
      CalendarStateDay rebuilt = _dayBuilder(previous, _grid.Get(previous).Day);
      _grid.Put(previous, rebuilt);
      _subject.OnNext(rebuilt);
    }
  }
  if (copy.Selection != CalendarDaySelection::Selected && copy.Index == previous) _selectedDayIndex = -1;
  _subject.OnNext(copy);
}

void CalendarState::TriggerState(std::int32_t index, CalendarDaySelection selection) {
  _subjectSelection.OnNext({index, selection});
}

}  // namespace Quenvar::SDK

namespace Quenvar {

std::string DaoCalendarSelection::Key(std::int32_t day) const {
  return _prefix + "_" + std::to_string(_year) + "." + std::to_string(_month) + "." + std::to_string(day);
}

::Quenvar::SDK::CalendarDaySelection DaoCalendarSelection::Get(std::int32_t day,
                                                               ::Quenvar::SDK::CalendarDaySelection defaultVal) {
  // -1: none stored; a stored number that names no selection reads as none too.
  std::int32_t v = _doc.Get<std::int32_t>(Key(day), -1, -1, 3);
  return v < 0 ? defaultVal : static_cast<::Quenvar::SDK::CalendarDaySelection>(v);
}

void DaoCalendarSelection::Set(std::int32_t day, ::Quenvar::SDK::CalendarDaySelection selection) {
  _doc.Set<std::int32_t>(Key(day), static_cast<std::int32_t>(selection));
}

}  // namespace Quenvar
