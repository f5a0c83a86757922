/*
 * Drives a four-frame SpriteFlipbook through engine frames and checks which sprite its renderer
 * shows. The "speed" parameter on the parent's Animator starts and stops the cycle, so the tests
 * set it, run frames and compare sprite addresses.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteFlipbook.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> Dot() { return Sprite::FromPixels(1, 1, {255, 255, 255, 255}); }

/// An insect-like pair: the animator on the object, the clip on its body child.
class SpriteFlipbookTest : public testsupport::EngineFixture {
 protected:
  SpriteFlipbookTest() {
    GameObject& root = scene().CreateObject("Insect");
    animator = &root.AddComponent<Animator>();
    GameObject& body = scene().CreateObject("Body");
    body.transform().SetParent(&root.transform());
    // Stays inactive until frames, rest image and rate are set, so the clip first becomes active
    // with its fields filled.
    body.SetActive(false);
    renderer = &body.AddComponent<SpriteRenderer>();
    clip = &body.AddComponent<SpriteFlipbook>();
    // Sprites are told apart by address, so each frame needs its own Dot() call.
    for (int i = 0; i < 4; ++i) clip->frames.emplace_back(Dot());
    clip->rest = AssetRef<Sprite>(Dot());
    clip->framesPerSecond = 10;
    body.SetActive(true);
  }
  const Sprite* Shown() const { return renderer->sprite.get(); }
  const Sprite* Frame(int i) const { return clip->frames[static_cast<std::size_t>(i)].get(); }

  Animator* animator = nullptr;
  SpriteRenderer* renderer = nullptr;
  SpriteFlipbook* clip = nullptr;
};

TEST_F(SpriteFlipbookTest, FramesAdvanceOnlyWhileSpeedIsOne) {
  Frames(1);
  EXPECT_EQ(Shown(), clip->rest.get()) << "speed 0 at first: the standing image";

  animator->SetFloat("speed", 1);
  Frames(6);  // 0.1 s at 10 frames a second: one step
  EXPECT_EQ(clip->frame(), 1);
  EXPECT_EQ(Shown(), Frame(1));
  // 18 frames are 0.3 s, or three steps: 1 + 3 = 4, which wraps to 0 with four frames.
  Frames(18);  // three more: the loop comes round
  EXPECT_EQ(clip->frame(), 0);
  Frames(12);
  EXPECT_EQ(clip->frame(), 2);

  animator->SetFloat("speed", 0);
  Frames(60);
  EXPECT_EQ(clip->frame(), 2) << "standing still keeps the cycle where it was";
  EXPECT_EQ(Shown(), clip->rest.get());

  animator->SetFloat("speed", 1);
  // One step on from the kept frame 2; a cycle restarted at 0 would show 1 here.
  Frames(6);
  EXPECT_EQ(clip->frame(), 3);
  EXPECT_EQ(Shown(), Frame(3));
}

TEST_F(SpriteFlipbookTest, WithoutARestImageTheStandingClipHoldsItsFrame) {
  clip->rest = {};
  animator->SetFloat("speed", 1);
  Frames(12);
  ASSERT_EQ(clip->frame(), 2);
  animator->SetFloat("speed", 0);
  Frames(30);
  EXPECT_EQ(Shown(), Frame(2));
}

}  // namespace
