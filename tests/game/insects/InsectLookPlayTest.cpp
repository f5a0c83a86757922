// Insects in the real game scene face the way they walk and step through
// their walk cycle while they move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/anim/SpriteFlipbook.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "game/insects/Insects.h"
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
