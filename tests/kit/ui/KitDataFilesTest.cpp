#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "kit/KitTypes.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/ProgressionRenderers.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;

namespace {

const char* kHud = R"({"type": "Template", "root": {"name": "Hud", "children": [
  {"name": "Bar", "rect": {}, "components": [
    {"type": "Image", "imageType": 1},
    {"type": "FillImageProgressionRenderer", "image": "Hud/Bar", "onFull": "Hud/Full", "reverse": true,
     "reverseOnFull": true, "animationConfig": {"animation": 1, "durationSec": 0.5, "delaySec": 0.25}}]},
  {"name": "Full"},
  {"name": "Slider", "components": [{"type": "Slider", "maxValue": 10},
    {"type": "SliderProgressionRenderer", "slider": "Hud/Slider", "animationConfig": {"durationSec": 2}}]},
  {"name": "Arc", "components": [{"type": "SpriteRenderer"},
    {"type": "SpriteRadialRenderer", "propertyName": "_Arc", "propertyColorName": "_Tint",
     "zeroPercentVal": 10, "centPercentVal": 100}]},
  {"name": "Count", "rect": {}, "components": [{"type": "Text"},
    {"type": "TextProgressionRenderer", "showOnDone": true, "reverse": true}]},
  {"name": "Icon", "components": [{"type": "PivotAnimation", "Mode": 1, "Pause": 0.5}]}
]}})";

struct HudDir {
  HudDir() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0}})");
    dir.Write("hud.json", kHud);
  }
  testsupport::TempDir dir;
};

class KitDataFilesTest : public HudDir, public testsupport::EngineFixture {
 protected:
  KitDataFilesTest() : EngineFixture(dir.str()) {
    engine::RegisterEngineTypes(runtime().types());
    engine::ui::RegisterUiTypes(runtime().types());
    RegisterKitTypes(runtime().types());
  }
};

}  // namespace

TEST_F(KitDataFilesTest, ProgressDisplaysAndPivotAnimationLoadTheirFields) {
  auto hud = runtime().assets().Load<engine::Template>("hud.json");
  engine::GameObject& root = scene().container().InstantiateTemplate(*hud);
  auto* bar = root.transform().Find("Bar");
  ASSERT_NE(bar, nullptr);
  auto& fill = *bar->gameObject().GetComponent<FillImageProgressionRenderer>();
  EXPECT_EQ(fill.image.get(), bar->gameObject().GetComponent<engine::ui::Image>());
  EXPECT_EQ(fill.onFull.get(), &root.transform().Find("Full")->gameObject());
  EXPECT_TRUE(fill.reverse);
  EXPECT_TRUE(fill.reverseOnFull);
  EXPECT_EQ(fill.animationConfig.animation, ProgressionAnimation::OnlyBigger);
  EXPECT_FLOAT_EQ(fill.animationConfig.durationSec, 0.5f);
  EXPECT_FLOAT_EQ(fill.animationConfig.delaySec, 0.25f);

  auto& slider = *root.transform().Find("Slider")->gameObject().GetComponent<SliderProgressionRenderer>();
  EXPECT_NE(slider.slider.get(), nullptr);
  EXPECT_FLOAT_EQ(slider.animationConfig.durationSec, 2);

  auto& arcObject = root.transform().Find("Arc")->gameObject();
  auto& arc = *arcObject.GetComponent<SpriteRadialRenderer>();
  arc.SetProgression({2, 1});
  arc.SetColor({0, 1, 0, 1});
  auto& material = arcObject.GetComponent<engine::SpriteRenderer>()->material();
  EXPECT_FLOAT_EQ(material.GetFloat("_Arc"), 55);
  EXPECT_EQ(material.GetColor("_Tint"), engine::Color(0, 1, 0, 1));

  auto& countObject = root.transform().Find("Count")->gameObject();
  auto& count = *countObject.GetComponent<TextProgressionRenderer>();
  count.SetProgression({4, 4});
  EXPECT_TRUE(countObject.activeSelf());
  EXPECT_EQ(countObject.GetComponent<engine::ui::Text>()->text, "0/4");

  auto& icon = *root.transform().Find("Icon")->gameObject().GetComponent<PivotAnimation>();
  EXPECT_EQ(icon.Mode(), AnimationMode::Local);
  EXPECT_FLOAT_EQ(icon.Pause(), 0.5f);
  EXPECT_FALSE(icon.IsPlaying());  // at rest after its injection
}
