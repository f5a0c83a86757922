#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "services/devtools/DebugConsole.h"
#include "services/devtools/DeviceUniqueIdentifier.h"
#include "services/devtools/PanelConsoleRenderer.h"
#include "support/UiFixture.h"

using Quenvar::SDK::DebugConsole;

namespace {

constexpr const char* kDevice = "0f3a9c2e7b1d4e5fa6b7c8d9e0f1a2b3";

/// A console panel as the scene lays it out: a root, the list that the
/// open/close button toggles, an inactive button template and the list's
/// parent for added buttons.
class DebugConsoleTest : public testsupport::UiFixture {
 protected:
  DebugConsoleTest() {
    engine::ui::RegisterUiTypes(runtime().types());
    root = &Rect("Console", 0, 0, 1080, 1920);
    open = &Rect("Open", 0, 0, 1080, 1600, root);
    auto& toggle = Rect("Toggle", 0, 1700, 200, 200, root);
    toggle.AddComponent<engine::ui::Image>();
    toggleButton = &toggle.AddComponent<engine::ui::Button>();
    list = &Rect("List", 0, 0, 1080, 1600, open);
    buttonTemplate = &Rect("ButtonTemplate", 0, 0, 200, 100, root);
    buttonTemplate->AddComponent<engine::ui::Image>();
    buttonTemplate->AddComponent<engine::ui::Button>();
    Rect("Label", 0, 0, 200, 100, buttonTemplate).AddComponent<engine::ui::Text>();
    buttonTemplate->SetActive(false);
  }
  void RegisterPanel(DebugConsole& console) {
    console.Register(*root, *open, *toggleButton, *buttonTemplate, list->transform());
  }
  std::vector<engine::GameObject*> AddedButtons() {
    std::vector<engine::GameObject*> out;
    for (auto* child : list->transform().children()) out.push_back(&child->gameObject());
    return out;
  }

  engine::GameObject* root = nullptr;
  engine::GameObject* open = nullptr;
  engine::ui::Button* toggleButton = nullptr;
  engine::GameObject* list = nullptr;
  engine::GameObject* buttonTemplate = nullptr;
};

}  // namespace

TEST_F(DebugConsoleTest, ThePanelRootShowsOnlyWhenAnOfferedIdentifierEqualsTheDevicesExactly) {
  struct Case {
    const char* name;
    std::string device;
    std::vector<std::string> offers;
    bool shown;
  };
  const std::string upper = "0F3A9C2E7B1D4E5FA6B7C8D9E0F1A2B3";
  const Case cases[] = {
      {"no offer", kDevice, {}, false},
      {"no offer matches",
       kDevice,
       {"ffffffffffffffffffffffffffffffff", "6F1C2B9A-3D4E-4F50-8A1B-2C3D4E5F6A7B"},
       false},
      {"first of two matches", kDevice, {kDevice, "6F1C2B9A-3D4E-4F50-8A1B-2C3D4E5F6A7B"}, true},
      {"second of two matches", kDevice, {"6F1C2B9A-3D4E-4F50-8A1B-2C3D4E5F6A7B", kDevice}, true},
      {"differs in letter case only", kDevice, {upper}, false},
      {"a prefix of the device's", kDevice, {std::string(kDevice).substr(0, 31)}, false},
      {"unknown device, empty offer", "", {""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root->SetActive(true);
    DebugConsole console(c.device);
    for (const auto& id : c.offers) console.RegisterDevice(id);
    RegisterPanel(console);
    EXPECT_EQ(console.IsActive(), c.shown);
    EXPECT_EQ(root->activeSelf(), c.shown);
  }
}

TEST_F(DebugConsoleTest, ForceActiveBeforeRegisterIsAppliedThereAndAfterwardsAtOnce) {
  DebugConsole console("other-device");
  console.ForceActive(true);
  RegisterPanel(console);
  EXPECT_TRUE(root->activeSelf());
  console.ForceActive(false);
  EXPECT_FALSE(root->activeSelf());
  // A later mismatching offer never deactivates, a matching one activates.
  console.ForceActive(true);
  console.RegisterDevice("nope");
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(DebugConsoleTest, RegisterLogsTheDeviceIdentifierOnEveryDevice) {
  DebugConsole console(kDevice);
  RegisterPanel(console);
  EXPECT_NE(std::find(logs.begin(), logs.end(),
                      std::string("Debug Console to activate add this device id to the list ") + kDevice),
            logs.end());
}

TEST_F(DebugConsoleTest, EachOpenCloseClickFlipsTheList) {
  DebugConsole console(kDevice);
  console.RegisterDevice(kDevice);
  RegisterPanel(console);
  ASSERT_TRUE(open->activeSelf());
  toggleButton->Click();
  EXPECT_FALSE(open->activeSelf());
  toggleButton->Click();
  EXPECT_TRUE(open->activeSelf());
}

TEST_F(DebugConsoleTest, AddedButtonsAreHalfTransparentLabelledCopiesInCallOrderThatRunTheirAction) {
  DebugConsole console(kDevice);
  console.RegisterDevice(kDevice);
  RegisterPanel(console);
  std::vector<std::string> clicked;
  console.AddButton(
      "RES", [&] { clicked.push_back("RES"); }, engine::Color(1, 0, 0, 1));
  console.AddButton(
      "GSC", [&] { clicked.push_back("GSC"); }, engine::Color(0, 1, 0, 0.2f));

  auto buttons = AddedButtons();
  ASSERT_EQ(buttons.size(), 2u);
  const char* labels[] = {"RES", "GSC"};
  const engine::Color colours[] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(labels[i]);
    engine::GameObject& b = *buttons[i];
    EXPECT_TRUE(b.activeSelf());
    EXPECT_EQ(b.transform().localPosition(), engine::Vector3(0, 0, 0));
    auto color = b.GetComponent<engine::ui::Image>()->color;
    EXPECT_FLOAT_EQ(color.r, colours[i].r);
    EXPECT_FLOAT_EQ(color.g, colours[i].g);
    EXPECT_FLOAT_EQ(color.b, colours[i].b);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_EQ(b.GetComponentInChildren<engine::ui::Text>(true)->text, labels[i]);
  }
  buttons[1]->GetComponent<engine::ui::Button>()->Click();
  buttons[0]->GetComponent<engine::ui::Button>()->Click();
  buttons[0]->GetComponent<engine::ui::Button>()->Click();
  EXPECT_EQ(clicked, (std::vector<std::string>{"GSC", "RES", "RES"}));
  // The template is copied, never changed.
  EXPECT_FALSE(buttonTemplate->activeSelf());
  EXPECT_EQ(buttonTemplate->GetComponentInChildren<engine::ui::Text>(true)->text, "");
}

TEST_F(DebugConsoleTest, AddButtonBeforeThePanelIsRegisteredFails) {
  DebugConsole console(kDevice);
  EXPECT_THROW(console.AddButton(
                   "X", [] {}, engine::Color(1, 1, 1, 1)),
               engine::InvalidOperationException);
}

TEST_F(DebugConsoleTest, ThePanelComponentRegistersItsPartsAtInjection) {
  DebugConsole console(kDevice);
  console.ForceActive(true);
  scene().container().BindInstance<Quenvar::SDK::IDebugConsole>(console);
  root->SetActive(false);
  auto& panel = canvas->AddComponent<Quenvar::SDK::PanelConsoleRenderer>();
  panel.rootContent = *root;
  panel.openContent = *open;
  panel.openCloseButton = *toggleButton;
  panel.buttonTemplate = *buttonTemplate;
  panel.buttonInjectionTarget = list->transform();
  Inject(panel);
  EXPECT_TRUE(root->activeSelf());
  console.AddButton(
      "W1k", [] {}, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(AddedButtons().size(), 1u);
}

TEST(DeviceUniqueIdentifier, IsAGameSpecific128BitHexDigestOfTheMachineIdentifier) {
  // RFC 4231, test case 2.
  EXPECT_EQ(Quenvar::SDK::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than a block is hashed first (RFC 4231, test case 6).
  EXPECT_EQ(Quenvar::SDK::HmacSha256Hex(std::string(131, '\xaa'),
                                        "Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");

  const std::string machine = "4c2f8e1d9a7b4c3e8f0a1b2c3d4e5f60";
  const std::string id = Quenvar::SDK::AppSpecificDeviceId(machine);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, machine);
  EXPECT_EQ(id, Quenvar::SDK::AppSpecificDeviceId(machine));
  EXPECT_NE(id, Quenvar::SDK::AppSpecificDeviceId("4c2f8e1d9a7b4c3e8f0a1b2c3d4e5f61"));
  EXPECT_EQ(Quenvar::SDK::AppSpecificDeviceId(""), "");
  // Stable within the run.
  EXPECT_EQ(Quenvar::SDK::DeviceUniqueIdentifier(), Quenvar::SDK::DeviceUniqueIdentifier());
}

TEST(DeviceIdList, SplitsTheBuildSettingOnSemicolonsAndDropsEmptyEntries) {
  struct Case {
    const char* text;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {"", {}},
      {"abc", {"abc"}},
      {"abc;DEF-1", {"abc", "DEF-1"}},
      {" abc ; ;DEF-1;", {"abc", "DEF-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Quenvar::SDK::DeviceIdList(c.text), c.ids);
  }
}
