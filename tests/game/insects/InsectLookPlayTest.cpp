// Insects in the real game scene face the way they walk and step through
// their walk cycle while they move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/anim/SpriteFlipbook.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "game/hud/CameraZoomOut.h"
#include "game/insects/Insects.h"
#include "game/walls/DrawingZone.h"
#include "support/PlaySession.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

namespace {

TEST(InsectLookPlay, WalkingInsectsFaceTheirWayAndCycleTheirFramesWithAShadow) {
  testsupport::TempDir dir;
  testsupport::PlaySession play(dir.str());
  int checked = 0;
  for (int second = 0; second < 20 && checked == 0; ++second) {
    play.RunSeconds(1);
    for (InsectManager* insect : play.player->Insects()) {
      if (insect->isDestroyed()) continue;
      auto* rb = insect->GetComponent<engine::Rigidbody2D>();
      engine::Vector2 v = rb->velocity();
      if (glm::length(v) < 0.5f * insect->speed) continue;
      engine::GameObject& body = insect->transform().GetChild(0).gameObject();
      auto* clip = body.GetComponent<engine::SpriteFlipbook>();
      auto* sprite = body.GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(clip, nullptr);
      ASSERT_NE(sprite, nullptr);
      EXPECT_NE(insect->GetComponent<engine::ShadowCaster>(), nullptr);
      // The image's head points along local +x.
      engine::Vector3 head = body.transform().right();
      float off = std::acos(std::clamp(
          glm::dot(glm::normalize(engine::Vector2(head.x, head.y)), glm::normalize(v)), -1.f, 1.f));
      EXPECT_LT(off, 0.6f) << "heading " << head.x << ", " << head.y << " against velocity " << v.x << ", "
                           << v.y;
      // Half a second of walking shows several frames of the cycle.
      engine::Handle<engine::SpriteRenderer> alive(sprite);
      std::set<const engine::Sprite*> shown;
      for (int f = 0; f < 30 && alive; ++f) {
        play.game->rt->RunFrame();
        if (alive) shown.insert(alive->sprite.get());
      }
      if (alive) {
        EXPECT_GE(shown.size(), 3u);
      }
      ++checked;
      break;
    }
  }
  EXPECT_EQ(checked, 1) << "no insect walked";
}

}  // namespace

namespace {

/// The share of a sprite's width its opaque pixels span: an insect's length
/// from tail to feelers, as its image faces +x.
float OpaqueWidthShare(const engine::Sprite& image) {
  int lo = image.width(), hi = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                       static_cast<std::size_t>(x)) *
                      4;
      if (image.pixels()[i + 3] > 127) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  return hi < lo ? 0.f : static_cast<float>(hi - lo + 1) / static_cast<float>(image.width());
}

// At 540 x 960 the smallest insect stays long enough to follow and to aim a
// wall at, at the far end of the field, even with the camera pulled back as
// far as kills take it. Walking down the field is the shortest it looks.
TEST(InsectLookPlay, EveryInsectIsAtLeast24PixelsLongAtTheFarEndOfTheField) {
  testsupport::TempDir dir;
  engine::Screen::SetSize(540, 960);
  testsupport::PlaySession play(dir.str());
  engine::Scene& scene = *play.game->scene;
  float farEnd = -1e9f;
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
    if (go->activeInHierarchy() && go->GetComponent<DrawingZone>())
      if (auto* ground = go->GetComponent<engine::SpriteRenderer>())
        farEnd = std::max(farEnd, go->transform().position().y + ground->size.y * 0.5f);
  ASSERT_GT(farEnd, 0.f) << "no drawing zone in the first world";
  CameraZoomOut* rig = nullptr;
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
    if (auto* z = go->GetComponent<CameraZoomOut>()) rig = z;
  ASSERT_NE(rig, nullptr);
  const engine::Camera& cam = *engine::Camera::main();

  for (const char* path : {"insects/smallAnt.json", "insects/mediumAnt.json", "insects/bigAnt.json"}) {
    SCOPED_TRACE(path);
    auto templ = play.game->rt->assets().Load<engine::Template>(path);
    engine::GameObject& insect = scene.container().InstantiateTemplate(*templ);
    insect.SetActive(false);  // looked at, not played
    engine::Transform& body = insect.transform().GetChild(0);
    auto& sprite = *body.GetComponent<engine::SpriteRenderer>();
    const float length = OpaqueWidthShare(*sprite.sprite) * sprite.size.x * body.localScale().x;
    for (bool start : {true, false}) {
      SCOPED_TRACE(start ? "camera at the start" : "camera pulled back");
      rig->editStart = start;
      rig->Place();
      play.game->rt->RunFrame();
      const engine::Vector3 head = cam.WorldToScreenPoint({0, farEnd, 0});
      const engine::Vector3 tail = cam.WorldToScreenPoint({0, farEnd - length, 0});
      EXPECT_GE(head.y - tail.y, 24.f) << length << " units long";
    }
    engine::Destroy(insect);
  }
  rig->editStart = true;
}

}  // namespace
