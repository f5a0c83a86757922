#include "kit/calendar/CalendarViews.h"

#include "engine/loc/Localization.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quenvar::SDK {

namespace {
std::string Term(const std::string& term) { return engine::Localization::Current().GetTranslation(term); }

void Attach(engine::Component& c, engine::Transform& parent) {
  c.transform().SetParent(&parent, true);
  c.transform().setLocalScale({1, 1, 1});
}
}  // namespace

void CalendarStateRenderer::Construct(::Quenvar::SDK::ISignal&, Factory& factory) { _factory = &factory; }

void CalendarStateRenderer::SetState(CalendarState& state) {
  for (auto& h : _spawned)
    if (auto* go = h.get()) engine::Destroy(*go);
  _spawned.clear();
  if (!_lookedUp) {
    _lookedUp = true;
    for (ICalendarState* s : gameObject().GetComponentsInChildren<ICalendarState>(true)) _calendarToSets.push_back(s);
  }
  for (ICalendarState* s : _calendarToSets) s->SetState(state);
  for (std::int32_t i = 0; i < state.Size(); ++i) {
    CalendarStateDay cell = state.GetDay(i);
    const engine::AssetRef<engine::Template>* t = &templateEmpty;
    if (cell.Type == CalendarDayType::Week && templateWeek) t = &templateWeek;
    if (cell.Type == CalendarDayType::Day && templateDay) t = &templateDay;
    engine::GameObject& copy = _factory->Create(**t);
    for (ICalendarDay* d : copy.GetComponentsInChildren<ICalendarDay>()) d->Bind(*daysTarget, cell, state);
    _spawned.emplace_back(copy);
  }
}

void CalendarDay::Bind(engine::Transform& parent, CalendarStateDay day, CalendarState& state) {
  _day = CalendarStateDay::Empty(-1);
  Attach(*this, parent);
  if (!_image) _image = GetComponent<engine::ui::Image>();
  _subscription.Dispose();
  std::int32_t index = day.Index;
  Show(day);
  _subscription = state.Observable()
                      .Where([index](const CalendarStateDay& d) { return d.Index == index; })
                      .Subscribe([this](const CalendarStateDay& d) { Show(d); });
  engine::AddTo(_subscription, *this);
}

void CalendarDay::Show(const CalendarStateDay& day) {
  _day = day;
  const Config* c = nullptr;
  for (const Config& k : config)
    if (k.selection == day.Selection) {
      c = &k;
      break;
    }
  if (!c) return;
  if (c->showText) text->text = std::to_string(day.Day);
  auto apply = [&](engine::ui::Text& t) {
    t.gameObject().SetActive(c->showText);
    if (c->showText) t.color = c->textColor;
  };
  apply(*text);
  for (auto& other : otherText) apply(*other);
  if (_image) {
    _image->sprite = c->sprite;
    _image->setEnabled(static_cast<bool>(c->sprite));
  }
}

engine::Vector3 CalendarDay::UIPosition() const { return transform().position(); }

void CalendarDayWeekName::Bind(engine::Transform& parent, CalendarStateDay day, CalendarState&) {
  Attach(*this, parent);
  text->text = Term(translationPrefix + std::to_string(day.Day));
}

void CalendarDayEmpty::Bind(engine::Transform& parent, CalendarStateDay, CalendarState&) { Attach(*this, parent); }

void CalendarDaySetSelectionButton::Bind(engine::Transform&, CalendarStateDay day, CalendarState& state) {
  _state = &state;
  _index = day.Index;
}

void CalendarDaySetSelectionButton::OnClick() {
  if (_state) _state->TriggerState(_index, CalendarDaySelection::Selected);
}

void CalendarActiveDayVisibility::SetState(CalendarState& state) {
  _state = &state;
  _subscription.Dispose();
  _subscription = state.Observable().Subscribe([this](const CalendarStateDay&) {
    gameObject().SetActive(!_state->SelectedDay().IsEmpty() == visibleOnHaveSelected);
  });
  engine::AddTo(_subscription, *this);
}

void CalendarMonthDayPrefixRenderer::SetState(CalendarState& state) {
  if (!_text) _text = GetComponent<engine::ui::Text>();
  _dispo.Dispose();
  _state = &state;
  _dispo = state.Observable().Subscribe([this](const CalendarStateDay&) {
    Option<CalendarStateDay> selected = _state->SelectedDay();
    if (selected.IsEmpty()) return;
    _text->text = Term(locKey) + " " + Term(monthPrefixLocKey + std::to_string(_state->ActiveMonth())) + " " +
                  std::to_string(selected.Value().Day);
  });
}

void CalendarMonthRenderer::SetMonth(int month) {
  if (!_text) _text = &GetRequiredComponent<engine::ui::Text>();
  _text->text = Term(prefix + std::to_string(month));
}

}  // namespace Quenvar::SDK
