/*
 * Declares the components that show a calendar. A renderer holds one template per kind of cell and
 * handles to the objects it spawned; each cell view receives its parent, its day and the shared
 * state through `Bind`, while views of the calendar as a whole receive the state alone through
 * `SetState`. The state always travels by reference and is kept, where it is kept, as a raw
 * pointer, so it has to outlive the views that hold it. The `Visit` overrides list only the
 * authored fields; the private members are runtime data and start out null, empty or at a marker
 * value.
 */
#pragma once
#include <string>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/calendar/CalendarState.h"
#include "kit/ui/UIButton.h"

namespace Quenvar::SDK {

// The selection button implements this as well as the cell views, so one cell object can carry
// several implementers, and each of them needs its own `Bind`.
class ICalendarDay {
 public:
  virtual ~ICalendarDay() = default;
  // `day` comes by value, so a cell that keeps it holds a snapshot, whereas `state` is the shared
  // object and shows later changes.
  virtual void Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) = 0;
};

// For views that depend on the whole calendar and not on one day, which is why no day or parent is
// passed.
class ICalendarState {
 public:
  virtual ~ICalendarState() = default;
  virtual void SetState(CalendarState& state) = 0;
};

/// Makes one cell object per grid cell from the templates of the cell types.
class CalendarStateRenderer : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;
  engine::AssetRef<engine::Template> templateWeek, templateDay, templateEmpty;
  engine::Handle<engine::Transform> daysTarget;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "templateWeek", templateWeek);
    engine::Field(v, "templateDay", templateDay);
    engine::Field(v, "templateEmpty", templateEmpty);
    engine::Field(v, "daysTarget", daysTarget);
  }
  /// The bus is received and not used.
  void Construct(::Quenvar::SDK::ISignal& signal, Factory& factory);
  void SetState(CalendarState& state);
  // Returns the member itself, not a copy: a later change to the list shows through the reference
  // and can invalidate iterators. Check each handle before use, as its object may have been
  // destroyed.
  const std::vector<engine::Handle<engine::GameObject>>& spawned() const { return _spawned; }

 private:
  Factory* _factory = nullptr;
  std::vector<engine::Handle<engine::GameObject>> _spawned;
  // Raw pointers, unlike the handles above: they do not turn null when the component behind them
  // is destroyed.
  std::vector<ICalendarState*> _calendarToSets;
  // Tells a lookup not yet made from one that found nothing, which an empty `_calendarToSets`
  // cannot do.
  bool _lookedUp = false;
};

/// A day cell: its number, texts and image follow the cell's selection.
class CalendarDay : public engine::Component, public ICalendarDay {
 public:
  // The look for one selection value. Loading does not compare rows, so two of them can name the
  // same selection, and a selection can be without a row.
  struct Config {
    CalendarDaySelection selection = CalendarDaySelection::Normal;
    bool showText = true;
    engine::AssetRef<engine::Sprite> sprite;
    engine::Color textColor = engine::Color::White();
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "selection", selection);
      engine::Field(v, "showText", showText);
      engine::Field(v, "sprite", sprite);
      engine::Field(v, "textColor", textColor);
    }
  };
  engine::Handle<engine::ui::Text> text;
  std::vector<engine::Handle<engine::ui::Text>> otherText;
  std::vector<Config> config;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "text", text);
    engine::Field(v, "otherText", otherText);
    engine::Field(v, "config", config);
  }
  void Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) override;
  engine::Vector3 UIPosition() const;
  CalendarStateDay Day() const { return _day; }

 private:
  void Show(const CalendarStateDay& day);

  engine::ui::Image* _image = nullptr;
  // The -1 marker makes `Day()` return an empty day, not a real one, until a day has been stored.
  CalendarStateDay _day = CalendarStateDay::Empty(-1);
  engine::rx::Disposable _subscription;
};

/// A weekday-name cell: the term `translationPrefix` + the weekday number.
class CalendarDayWeekName : public engine::Component, public ICalendarDay {
 public:
  engine::Handle<engine::ui::Text> text;
  std::string translationPrefix;
  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "text", text);
    engine::Field(v, "translationPrefix", translationPrefix);
  }
  void Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) override;
};

// Has no fields and keeps no state, but shares the `Bind` signature so that code filling the grid
// can treat blank cells like the others.
class CalendarDayEmpty : public engine::Component, public ICalendarDay {
 public:
  void Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) override;
};

/// Asks for its cell to be selected when clicked.
class CalendarDaySetSelectionButton : public UIButton, public ICalendarDay {
 public:
  CalendarDaySelection selection = CalendarDaySelection::Selected;  // not read by the click
  void Visit(engine::FieldVisitor& v) override {
    // The base call comes first and must stay: this override replaces the base one, so without it
    // the button's own fields would not be visited.
    UIButton::Visit(v);
    engine::Field(v, "selection", selection);
  }
  void Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) override;

 protected:
  void OnClick() override;

 private:
  // `OnClick` takes no arguments, so the state and the index it works with have to be kept from an
  // earlier call.
  CalendarState* _state = nullptr;
  std::int32_t _index = -1;
};

/// Active exactly while (a day is selected) equals `visibleOnHaveSelected`.
class CalendarActiveDayVisibility : public engine::Component, public ICalendarState {
 public:
  // With true the object shows while a day is selected; with false it shows while none is, as for
  // a "pick a day" hint.
  bool visibleOnHaveSelected = true;
  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "visibleOnHaveSelected", visibleOnHaveSelected); }
  void SetState(CalendarState& state) override;

 private:
  CalendarState* _state = nullptr;
  engine::rx::Disposable _subscription;
};

/// "<locKey> <monthPrefix><month> <day>" of the selected day.
class CalendarMonthDayPrefixRenderer : public engine::Component, public ICalendarState {
 public:
  std::string locKey, monthPrefixLocKey;
  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "locKey", locKey);
    engine::Field(v, "monthPrefixLocKey", monthPrefixLocKey);
  }
  void SetState(CalendarState& state) override;
  // Ends the subscription together with the component, so no later change of the state reaches a
  // callback that would use the raw pointers below.
  void OnDestroy() override { _dispo.Dispose(); }

 private:
  engine::ui::Text* _text = nullptr;
  engine::rx::Disposable _dispo;
  CalendarState* _state = nullptr;
};

/// The term `prefix` followed by the month number.
class CalendarMonthRenderer : public engine::Component {
 public:
  std::string prefix;
  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "prefix", prefix); }
  // Takes a bare number: this class is not an `ICalendarState`, so its owner has to call it again
  // whenever the month changes.
  void SetMonth(int month);

 private:
  engine::ui::Text* _text = nullptr;
};

}  // namespace Quenvar::SDK
