#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

using namespace engine;
using rendertest::SameColor;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr Color kRed{1, 0, 0, 1};

class ParticleSystemTest : public rendertest::RenderFixture {
 protected:
  // A one-shot burst of `count` particles flying straight along +z.
  ParticleSystem& Burst(int count, GameObject* parent = nullptr) {
    GameObject& go = scene().CreateObject("Fx", parent ? &parent->transform() : nullptr);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.duration = 0.5f;
    ps.main.startLifetime = {1, 1};
    ps.main.startSpeed = {3, 3};
    ps.shape.angle = 0;
    ps.emission.bursts = {{0.f, count}};
    return ps;
  }
};

TEST_F(ParticleSystemTest, ABurstFiresOnceMovesDiesAndTheSystemStopsByItself) {
  ParticleSystem& ps = Burst(4);
  ps.transform().setPosition({1, 2, 0});
  Frames(3);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);  // nothing before Play

  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  Frames(1);
  ASSERT_EQ(ps.particleCount(), 4);
  Frames(31);  // past the half-second cycle: its burst fired only once
  EXPECT_EQ(ps.particleCount(), 4);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // its particles still live
  // Born at the emitter and moved 31 frames at 3 units per second along +z.
  Vector3 p = ps.particles()[0].position;
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3 * 31 * kFrame, 1e-3);

  Frames(31);  // past the one-second lifetime
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondLoopsUntilStoppedAndRespectsTheCap) {
  struct Case {
    bool loop;
    int maxParticles;
    int frames;
    int want;
  };
  const Case cases[] = {
      {false, 1000, 30, 15},   // 30 per second for half a second
      {false, 1000, 120, 30},  // the one-second cycle ends at 30
      {true, 1000, 120, 60},   // a loop goes on
      {true, 20, 120, 20},     // never beyond the cap (checked exactly below)
  };
  for (const Case& c : cases) {
    GameObject& go = scene().CreateObject("Rate");
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.duration = 1;
    ps.main.loop = c.loop;
    ps.main.startLifetime = {10, 10};
    ps.main.maxParticles = c.maxParticles;
    ps.emission.rateOverTime = 30;
    ps.Play();
    Frames(c.frames);
    // Frame deltas add up with rounding, so the carry may land one particle either side.
    EXPECT_NEAR(ps.particleCount(), c.want, 1) << c.loop << " " << c.frames;
    int before = ps.particleCount();
    ps.Stop();
    Frames(10);
    EXPECT_EQ(ps.particleCount(), before) << "stopping leaves the particles to live";
    if (c.maxParticles == 20) {
      EXPECT_EQ(ps.particleCount(), 20);
    }
    ps.Stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
    Destroy(go);
  }
}

TEST_F(ParticleSystemTest, PlayStartsOverClearEndsAFinishedCycleAndChildrenFollow) {
  GameObject& root = scene().CreateObject("Root");
  ParticleSystem& top = root.AddComponent<ParticleSystem>();
  top.emission.bursts = {{0.f, 2}};
  top.main.startLifetime = {5, 5};
  ParticleSystem& child = Burst(3, &root);
  child.main.startLifetime = {5, 5};
  child.gameObject().SetActive(false);  // an inactive child is played too

  root.GetComponent<ParticleSystem>()->Play(false);
  EXPECT_FALSE(child.isPlaying());
  top.Play();
  EXPECT_TRUE(child.isPlaying());
  child.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(top.particleCount(), 2);
  EXPECT_EQ(child.particleCount(), 3);

  // Playing again restarts the cycle: the burst fires again, live particles stay.
  top.Play(false);
  Frames(1);
  EXPECT_EQ(top.particleCount(), 4);

  // A cleared system whose cycle has ended has nothing left to play.
  Frames(60);
  EXPECT_FALSE(child.isEmitting());
  EXPECT_TRUE(child.isPlaying());
  top.Clear();
  EXPECT_EQ(top.particleCount(), 0);
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_FALSE(child.isPlaying());
  child.Play();
  Frames(1);
  EXPECT_EQ(child.particleCount(), 3);
}

TEST_F(ParticleSystemTest, OnlyAnActiveObjectOnARunningClockSimulates) {
  ParticleSystem& ps = Burst(1);
  ps.main.gravity = {0, -6, 0};
  ps.gameObject().SetActive(false);
  ps.Play();
  Frames(5);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.gameObject().SetActive(true);
  Frames(1);
  ASSERT_EQ(ps.particleCount(), 1);
  Time::setTimeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(ps.particles()[0].age, 0.f);
  Time::setTimeScale(1);
  Frames(30);
  const Particle& p = ps.particles()[0];
  EXPECT_NEAR(p.age, 0.5f, 1e-4);
  EXPECT_NEAR(p.velocity.y, -3.f, 1e-3);
  // Each step adds gravity to the velocity, then moves: 30 x 31 / 2 steps of -6 dt².
  EXPECT_NEAR(p.position.y, -6.f * 465.f * kFrame * kFrame, 1e-3);
}

TEST_F(ParticleSystemTest, ColourAndSizeBlendAlongTheLife) {
  ParticleSystem& ps = Burst(1);
  ps.main.startColor = {1, 1, 1, 1};
  ps.main.startSize = {2, 2};
  ps.colorOverLifetime = {{1, 0, 0, 1}, {0, 0, 1, 0}};
  ps.sizeOverLifetime = {1, 0};
  ps.Play();
  Frames(1);
  const Particle& born = ps.particles()[0];
  EXPECT_EQ(born.color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(born.size, 2.f);
  Frames(30);
  const Particle& half = ps.particles()[0];
  EXPECT_NEAR(half.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(half.color.b, 0.5f, 1e-4);
  EXPECT_NEAR(half.color.a, 0.5f, 1e-4);
  EXPECT_NEAR(half.size, 1.f, 1e-4);
}

TEST_F(ParticleSystemTest, TheRendererDrawsEachParticleAsAQuad) {
  struct Case {
    ParticleSystemRenderer::Alignment alignment;
    Vector3 rotation;  // Euler degrees of the emitter
    bool visible;
  };
  // Seen edge on, a quad in the object's plane has no area; facing the camera it always shows.
  const Case cases[] = {
      {ParticleSystemRenderer::Alignment::View, {0, 0, 0}, true},
      {ParticleSystemRenderer::Alignment::View, {0, 90, 0}, true},
      {ParticleSystemRenderer::Alignment::Local, {0, 0, 0}, true},
      {ParticleSystemRenderer::Alignment::Local, {0, 90, 0}, false},
  };
  for (const Case& c : cases) {
    ParticleSystem& ps = Burst(1);
    ps.transform().setRotation(math::Euler(c.rotation));
    ps.main.startSpeed = {0, 0};
    ps.main.startSize = {2, 2};
    auto& r = ps.gameObject().AddComponent<ParticleSystemRenderer>();
    r.alignment = c.alignment;
    auto red = std::make_shared<Material>();
    red->SetColor("_BaseColor", kRed);
    r.setSharedMaterial(red);
    Frames(1);
    EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));  // nothing before Play
    ps.Play();
    Frames(2);
    EXPECT_TRUE(SameColor(Pixel(270, 480), c.visible ? kRed : kBackground)) << static_cast<int>(c.alignment);
    EXPECT_TRUE(SameColor(Pixel(10, 10), kBackground));
    Destroy(ps.gameObject());
  }
}

TEST_F(ParticleSystemTest, AMainTextureIsDrawnOnEachParticle) {
  // Left half green, right half yellow: the quad shows the whole image the right way round.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) rgba.insert(rgba.end(), {std::uint8_t(x == 0 ? 0 : 255), 255, 0, 255});
  auto material = std::make_shared<Material>();
  material->SetTexture("_BaseMap", Sprite::FromPixels(2, 2, std::move(rgba)));
  ParticleSystem& ps = Burst(1);
  ps.main.startSpeed = {0, 0};
  ps.main.startSize = {2, 2};
  ps.gameObject().AddComponent<ParticleSystemRenderer>().setSharedMaterial(material);
  ps.Play();
  Frames(2);
  int left = -1, right = -1;
  for (int x = 0; x < 540; ++x)
    if (!SameColor(Pixel(x, 480), kBackground)) {
      if (left < 0) left = x;
      right = x;
    }
  ASSERT_GT(right - left, 8) << "the particle is drawn";
  const int quarter = (right - left) / 4;
  EXPECT_TRUE(SameColor(Pixel(left + quarter, 480), {0, 1, 0, 1}));
  EXPECT_TRUE(SameColor(Pixel(right - quarter, 480), {1, 1, 0, 1}));
}

TEST_F(ParticleSystemTest, SettingsLoadFromDataAndACopyStartsStoppedAndEmpty) {
  Template fx(nlohmann::json::parse(R"({"name": "Fx", "components": [
      {"type": "ParticleSystem",
       "main": {"duration": 2, "loop": true, "startLifetime": [3, 4], "startColor": "#FF000080",
                "gravity": [0, 0, 1], "maxParticles": 7},
       "emission": {"rateOverTime": 5, "bursts": [{"time": 0.5, "count": 3}]},
       "shape": {"radius": 0.5, "angle": 90},
       "colorOverLifetime": {"end": [1, 1, 1, 0]},
       "sizeOverLifetime": {"start": 2},
       "randomSeed": 9},
      {"type": "ParticleSystemRenderer", "alignment": 1}]})"));
  GameObject& go = scene().container().InstantiateTemplate(fx);
  auto* ps = go.GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_FLOAT_EQ(ps->main.duration, 2);
  EXPECT_TRUE(ps->main.loop);
  EXPECT_EQ(ps->main.startLifetime, Vector2(3, 4));
  EXPECT_NEAR(ps->main.startColor.a, 128.f / 255.f, 1e-6);
  EXPECT_EQ(ps->main.maxParticles, 7);
  ASSERT_EQ(ps->emission.bursts.size(), 1u);
  EXPECT_EQ(ps->emission.bursts[0].count, 3);
  EXPECT_FLOAT_EQ(ps->shape.angle, 90);
  EXPECT_FLOAT_EQ(ps->colorOverLifetime.end.a, 0);
  EXPECT_FLOAT_EQ(ps->sizeOverLifetime.start, 2);
  EXPECT_EQ(ps->randomSeed, 9);
  EXPECT_EQ(go.GetComponent<ParticleSystemRenderer>()->alignment, ParticleSystemRenderer::Alignment::Local);

  ps->Play();
  Frames(60);
  EXPECT_GT(ps->particleCount(), 0);
  GameObject& copy = scene().container().InstantiateObject(go);
  auto* copied = copy.GetComponent<ParticleSystem>();
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->particleCount(), 0);
  EXPECT_EQ(copied->main.maxParticles, 7);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameParticles) {
  auto run = [this](int seed) {
    GameObject& go = scene().CreateObject("Seeded");
    go.SetActive(false);  // the seed is taken at Awake, which waits for activation
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.randomSeed = seed;
    ps.shape = {1.f, 60.f};
    ps.main.startSpeed = {1, 4};
    ps.emission.bursts = {{0.f, 5}};
    go.SetActive(true);
    ps.Play();
    Frames(1);
    std::vector<Vector3> out;
    for (const Particle& p : ps.particles()) out.push_back(p.position);
    Destroy(go);
    return out;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

}  // namespace
