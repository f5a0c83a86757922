#include <gmock/gmock.h>

#include "core/common/ObjectToObjectFactory.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/calendar/CalendarState.h"
#include "kit/calendar/CalendarViews.h"
#include "engine/ui/UiTypes.h"
#include "kit/KitTypes.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {
CalendarState::DayBuilder Plain() {
  return [](std::int32_t index, std::int32_t day) {
    return CalendarStateDay::New(index, day, CalendarDayType::Day, CalendarDaySelection::Normal);
  };
}
}  // namespace

TEST(CalendarState, LaysOutTheMonthAfterItsFirstWeekday) {
  CalendarState june(6, 2022, Plain());  // 1 June 2022 is a Wednesday
  EXPECT_EQ(june.Size(), 42);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(june.GetDay(i), CalendarStateDay::New(i, i + 1, CalendarDayType::Week, CalendarDaySelection::Normal));
  for (int i = 7; i <= 9; ++i) EXPECT_EQ(june.GetDay(i).Type, CalendarDayType::Empty);
  EXPECT_EQ(june.GetDay(10).Day, 1);
  EXPECT_EQ(june.GetDay(39).Day, 30);
  EXPECT_EQ(june.GetDay(40), CalendarStateDay{});
  EXPECT_EQ(june.GetDay(41), CalendarStateDay{});

  CalendarState march(3, 2024, Plain());  // 31 days from a Friday: the last wraps into the blanks
  EXPECT_EQ(march.GetDay(41).Day, 30);
  EXPECT_EQ(march.GetDay(7).Day, 31);

  EXPECT_THROW(CalendarState(
                   5, 2024,
                   [](std::int32_t i, std::int32_t d) {
                     return CalendarStateDay::New(i, d, CalendarDayType::Day, CalendarDaySelection::Selected);
                   }),
               engine::InvalidOperationException);
}

TEST(CalendarState, SelectingADayRebuildsThePreviousOneFirst) {
  CalendarState june(6, 2022, Plain());
  std::vector<std::pair<int, CalendarDaySelection>> seen;
  june.Observable().Subscribe([&](const CalendarStateDay& d) { seen.emplace_back(d.Day, d.Selection); });
  seen.clear();
  june.Update(june.GetDay(14).Copy(CalendarDaySelection::Selected));  // day 5
  june.Update(june.GetDay(18).Copy(CalendarDaySelection::Selected));  // day 9
  EXPECT_THAT(seen, ::testing::ElementsAre(std::pair{5, CalendarDaySelection::Selected},
                                           std::pair{5, CalendarDaySelection::Normal},
                                           std::pair{9, CalendarDaySelection::Selected}));
  EXPECT_EQ(june.SelectedDay().Value().Day, 9);
  june.Update(june.GetDay(18).Copy(CalendarDaySelection::Completed));
  EXPECT_TRUE(june.SelectedDay().IsEmpty());

  std::vector<CalendarState::SelectionRequest> requests;
  june.ObservableSelection().Subscribe([&](auto r) { requests.push_back(r); });
  june.TriggerState(20, CalendarDaySelection::Selected);
  EXPECT_EQ(requests.back(), (CalendarState::SelectionRequest{20, CalendarDaySelection::Selected}));
  EXPECT_EQ(june.GetDay(20).Selection, CalendarDaySelection::Normal);  // a request only
}

TEST(DaoCalendarSelection, KeysByDateAndDefaultsForAbsentOrNegative) {
  Storage::MemoryDocumentDB db;
  ::Quenvar::DaoCalendarSelection dao(db, "cal");
  dao.SetMonth(5, 2024);
  EXPECT_EQ(dao.Key(17), "cal_2024.5.17");
  EXPECT_EQ(dao.Get(17, CalendarDaySelection::Disabled), CalendarDaySelection::Disabled);
  dao.Set(17, CalendarDaySelection::Completed);
  EXPECT_EQ(db.Get<int>("cal_2024.5.17", -9), 3);
  EXPECT_EQ(dao.Get(17, CalendarDaySelection::Normal), CalendarDaySelection::Completed);
  db.Set<int>("cal_2024.5.18", -4);
  EXPECT_EQ(dao.Get(18, CalendarDaySelection::Disabled), CalendarDaySelection::Disabled);
}

namespace {

class CalendarViewTest : public testsupport::UiFixture {
 protected:
  CalendarViewTest() {
    engine::ui::RegisterUiTypes(runtime().types());
    RegisterKitTypes(runtime().types());
    engine::Localization::Install("terms.json", {{"languages", {"en"}},
                                                 {"terms", {{"wd1", {{"en", "Su"}}}, {"m6", {{"en", "June"}}},
                                                            {"picked", {{"en", "Picked"}}}}}});
    scene().container().BindSingle<BasicPool::ObjectToObjectFactory,
                                   engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
  }
  ~CalendarViewTest() override { engine::Localization::Reset(); }
  static std::shared_ptr<engine::Template> Cell(nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
    return std::make_shared<engine::Template>(nlohmann::json{
        {"name", "cell"}, {"rect", nlohmann::json::object()}, {"components", components}, {"children", children}});
  }
};

}  // namespace

TEST_F(CalendarViewTest, TheRendererMakesACellPerGridCellAndDaysFollowTheirSelection) {
  auto& root = Rect("calendar", 0, 0, 700, 600);
  auto& days = Rect("days", 0, 0, 700, 600, &root);
  auto& visibility = Rect("selected", 0, 0, 10, 10, &root).AddComponent<CalendarActiveDayVisibility>();
  auto& renderer = root.AddComponent<CalendarStateRenderer>();
  renderer.daysTarget = &days.transform();
  renderer.templateEmpty = engine::AssetRef<engine::Template>(Cell({{{"type", "CalendarDayEmpty"}}}));
  renderer.templateWeek = engine::AssetRef<engine::Template>(
      Cell({{{"type", "Text"}}, {{"type", "CalendarDayWeekName"}, {"text", "cell"}, {"translationPrefix", "wd"}}}));
  renderer.templateDay = engine::AssetRef<engine::Template>(Cell(
      {{{"type", "Image"}},
       {{"type", "CalendarDay"},
        {"text", "cell/label"},
        {"config", {{{"selection", 0}, {"showText", true}, {"textColor", "#FFFFFF"}},
                    {{"selection", 1}, {"showText", true}, {"textColor", "#FF0000"}},
                    {{"selection", 2}, {"showText", false}}}}}},
      {{{"name", "label"}, {"rect", nlohmann::json::object()}, {"components", {{{"type", "Text"}}}}}}));
  Inject(renderer);

  CalendarState june(6, 2022, Plain());
  renderer.SetState(june);
  ASSERT_EQ(renderer.spawned().size(), 42u);
  EXPECT_EQ(days.transform().childCount(), 42);
  EXPECT_EQ(renderer.spawned()[0]->GetComponent<engine::ui::Text>()->text, "Su");
  auto* day5 = renderer.spawned()[14]->GetComponent<CalendarDay>();
  ASSERT_NE(day5, nullptr);
  EXPECT_EQ(day5->text->text, "5");

  june.Update(june.GetDay(14).Copy(CalendarDaySelection::Selected));
  EXPECT_EQ(day5->text->color, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(visibility.gameObject().activeSelf());
  june.Update(june.GetDay(14).Copy(CalendarDaySelection::Disabled));
  EXPECT_FALSE(day5->text->gameObject().activeSelf());
  EXPECT_FALSE(visibility.gameObject().activeSelf());

  CalendarState july(7, 2022, Plain());
  renderer.SetState(july);  // the old cells go
  Frames(1);
  EXPECT_EQ(days.transform().childCount(), 42);
}
