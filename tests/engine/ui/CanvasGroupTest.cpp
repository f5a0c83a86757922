// Canvas groups stop raycasts and clicks for their subtree: the first group,
// on the object or above, that says no decides, whatever groups further up say.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Clicks : public Component, public ui::IPointerClickHandler {
 public:
  int count = 0;
  void OnPointerClick(const ui::PointerEventData&) override { ++count; }
};

/// One group's settings; `enabled` false leaves it out.
struct Group {
  bool blocksRaycasts = true;
  bool interactable = true;
  bool enabled = true;
};

using CanvasGroupTest = testsupport::EngineFixture;

}  // namespace

TEST_F(CanvasGroupTest, TheNearestGroupThatSaysNoStopsRaycastsAndClicks) {
  struct Case {
    const char* name;
    Group outer;  // on the button's grandparent
    Group first;  // the two groups on its parent, in component order
    Group second;
    bool hit;
    bool clicked;
  };
  const Case cases[] = {
      {"no group says no", {}, {}, {}, true, true},
      {"the parent blocks under an outer group that does not", {}, {false}, {}, false, false},
      {"the second group on the parent blocks", {}, {}, {false}, false, false},
      {"the outer group blocks", {false}, {}, {}, false, false},
      {"a disabled group that would block", {}, {}, {false, true, false}, true, true},
      {"the parent is not interactable", {}, {true, false}, {}, true, false},
      {"the second group on the parent is not interactable", {}, {}, {true, false}, true, false},
      {"the outer group is not interactable", {true, false}, {}, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& canvas = scene().CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<ui::Canvas>();
    // The button's ancestors cover the canvas, the button its bottom-left corner.
    auto place = [](GameObject& go, Vector2 anchorMax, Vector2 size) {
      auto& rt = static_cast<RectTransform&>(go.transform());
      rt.anchorMin = rt.pivot = {0, 0};
      rt.anchorMax = anchorMax;
      rt.sizeDelta = size;
    };
    auto add = [](GameObject& go, const Group& g) {
      auto& group = go.AddComponent<ui::CanvasGroup>();
      group.blocksRaycasts = g.blocksRaycasts;
      group.interactable = g.interactable;
      group.setEnabled(g.enabled);
    };
    auto& outer = scene().CreateObject("outer", &canvas.transform(), true);
    add(outer, c.outer);
    auto& parent = scene().CreateObject("parent", &outer.transform(), true);
    add(parent, c.first);
    add(parent, c.second);
    auto& button = scene().CreateObject("button", &parent.transform(), true);
    place(outer, {1, 1}, {0, 0});
    place(parent, {1, 1}, {0, 0});
    place(button, {0, 0}, {200, 100});
    button.AddComponent<ui::Image>();
    auto& clicks = button.AddComponent<Clicks>();

    // Screen pixels are half canvas units: (50, 25) is the button's middle.
    auto& es = ui::EventSystem::Current();
    es.Reset();
    EXPECT_EQ(es.Raycast({50, 25}), c.hit ? &button : nullptr);
    es.PointerDown(-1, {50, 25});
    es.PointerUp(-1, {50, 25});
    EXPECT_EQ(clicks.count, c.clicked ? 1 : 0);
    canvas.SetActive(false);  // out of the next case's way
  }
}
