#include <gmock/gmock.h>

#include <fstream>

#include "core/storage/MemoryDocumentDB.h"
#include "engine/loc/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/consent/GDPRDialog.h"
#include "services/consent/InAppProducts.h"
#include "services/consent/LocalNotification.h"
#include "services/consent/RateDialog.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using ::testing::ElementsAre;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

/// A fresh player-data folder for the preferences.
class ServicesTest : public testsupport::UiFixture {
 protected:
  ServicesTest() {
    engine::Application::setPersistentDataPath(data.str());
    engine::PlayerPrefs::Reload();
  }
  ~ServicesTest() override {
    engine::PlayerPrefs::Reload();
    engine::Application::SetUrlOpener(nullptr);
  }

  Quenvar::Sdk::GDPR::GDPRDialog& Dialog() {
    auto& go = Rect("consent", 0, 0, 400, 400);
    auto& accept = Rect("accept", 0, 0, 100, 100, &go);
    accept.AddComponent<engine::ui::Image>();
    auto& dialog = go.AddComponent<Quenvar::Sdk::GDPR::GDPRDialog>();
    dialog.acceptButton = &accept.AddComponent<engine::ui::Button>();
    scene().container().Inject(dialog);
    return dialog;
  }

  testsupport::TempDir data;
  Storage::MemoryDocumentDB db;
};

struct RecordingNotifications : Quenvar::SDK::ILocalNotification {
  std::vector<std::string> calls;
  void AskForPermission() override { calls.push_back("permission"); }
  void CancelPendingNotification() override { calls.push_back("cancel"); }
  void ScheduleNotification(Delay delay, Quenvar::SDK::NotificationContent c) override {
    calls.push_back(std::to_string(delay.count()) + " " + c.title + "/" + c.body + "/" + c.smallIcon + "/" + c.largeIcon);
  }
};

struct CountingRate : Quenvar::Sdk::Tools::IRateDialog {
  int shown = 0;
  void Display() override { ++shown; }
};

}  // namespace

TEST_F(ServicesTest, ConsentHoldsActionsUntilAcceptedAndRemembersIt) {
  scene().container().BindInstance<Storage::IDocumentDB>(db);
  auto& dialog = Dialog();
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  std::vector<int> ran;
  dialog.AskForAdConsent([&] { ran.push_back(1); });
  dialog.AskForAdConsent([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(dialog.gameObject().activeSelf());
  Click(50, 50);
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  dialog.AskForAdConsent([&] { ran.push_back(3); });
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));

  engine::PlayerPrefs::Reload();  // a later run over the same folder
  auto& again = Dialog();
  again.AskForAdConsent([&] { ran.push_back(4); });
  EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(again.gameObject().activeSelf());
}

TEST_F(ServicesTest, PreferencesSurviveARestartAndABrokenFileReadsEmpty) {
  engine::PlayerPrefs::SetInt("a", 7);
  engine::PlayerPrefs::SetString("b", "text");
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("a"), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetString("b"), "text");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("b", -1), -1);  // not an integer
  engine::PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));

  std::ofstream(data.path() / "prefs.json") << "{broken";
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Quenvar::Sdk::GDPR::GDPRDialog::KEY), 0);
  EXPECT_FALSE(logs.empty());
}

TEST_F(ServicesTest, TheLinkButtonOpensItsUrlOnlyWhenItIsAWebAddress) {
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  auto& go = Rect("link", 0, 0, 100, 100);
  go.AddComponent<engine::ui::Image>();
  go.AddComponent<engine::ui::Button>();
  auto& link = go.AddComponent<Quenvar::Sdk::GDPR::GDRPOpenLink>();
  Frames(1);
  for (const char* url :
       {"https://example.org/privacy", "file:///etc/passwd", "javascript:alert(1)", "--help"}) {
    link.url = url;
    link.HandleClick();
    Frames(1);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
}

TEST_F(ServicesTest, NotificationsAreScheduledFromTheFirstTerm) {
  engine::Localization::Install("terms.json", {{"languages", {"en"}},
                                               {"terms", {{"n1", {{"en", "Come back"}}}, {"n2", {{"en", "Other"}}}}}});
  auto platform = std::make_shared<RecordingNotifications>();
  auto& go = scene().CreateObject("notify");
  go.AddComponent<engine::LocalizeTerms>().terms = {"n1", "n2"};
  auto& n = go.AddComponent<Quenvar::SDK::RandomLocalNotification>();
  n.Awake();  // the terms were added after the object woke
  n.debugMode = true;
  n.title = "Antwall";
  n.delayMin = {60, 240};
  n.iconSmall = "s";
  n.iconLarge = "l";
  n.SetPlatform(platform);
  Frames(1);
  EXPECT_THAT(platform->calls, ElementsAre("permission", "cancel", "1 Antwall/Come back/s/l", "240 Antwall/Come back/s/l"));
  engine::Localization::Reset();

  Quenvar::SDK::LocalNotification none;  // without a platform service: nothing happens
  none.ScheduleNotification(std::chrono::minutes(5), {});
}

TEST_F(ServicesTest, TheRateDialogShowsOnEveryActivation) {
  auto platform = std::make_shared<CountingRate>();
  Quenvar::Vendor::RateDialog rate(db);
  rate.Display();  // no platform dialog yet
  rate.SetPlatform(platform);
  scene().container().BindInstance<Quenvar::Sdk::Tools::IRateDialog>(rate);
  auto& go = scene().CreateObject("rate");
  go.SetActive(false);
  auto& open = go.AddComponent<Quenvar::Sdk::Tools::OpenRateDialogOnActivate>();
  scene().container().Inject(open);
  go.SetActive(true);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(platform->shown, 2);
}

TEST(InAppProduct, PlatformIdsFallBackToTheProductId) {
  struct Case {
    const char* androidId;
    const char* iosId;
    const char* android;
    const char* ios;
  };
  for (Case c : {Case{"", "", "p1", "p1"}, Case{"a1", "", "a1", "p1"}, Case{"", "i1", "p1", "i1"}}) {
    quenvar::SDK::InAppProduct p;
    p.productId = "p1";
    p.androidId = c.androidId;
    p.iosId = c.iosId;
    EXPECT_EQ(p.AndroidId(), c.android);
    EXPECT_EQ(p.CurrentPlatformId(), c.android);
    EXPECT_EQ(p.IosId(), c.ios);
  }
  quenvar::SDK::InAppPurchasingSettings settings;
  EXPECT_EQ(settings.DaoKey(), "inAppP.");
  EXPECT_TRUE(settings.Products().empty());
}
