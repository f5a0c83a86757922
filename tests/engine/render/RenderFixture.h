#pragma once
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace rendertest {

/// Holds the assets folder so it exists before the runtime that reads it.
struct AssetsFolder {
  testsupport::TempDir assetsDir;
};

/// A runtime over a temporary assets folder, an offscreen target of 540 x 960
/// and a camera 10 units in front of the ground looking straight at it.
class RenderFixture : protected AssetsFolder, public testsupport::EngineFixture {
 protected:
  static constexpr engine::Color kBackground{0, 0, 1, 1};

  RenderFixture() : EngineFixture(assetsDir.str()) {
    engine::RegisterEngineTypes(runtime().types());
    target = std::make_unique<engine::RenderSystem>(540, 960);
    runtime().AddSystem(*target);
    engine::GameObject& go = scene().CreateObject("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition({0, 0, -10});
    camera = &go.AddComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
  }
  ~RenderFixture() override { runtime().RemoveSystem(*target); }

  engine::Color Pixel(int x, int y) const { return target->ReadPixel(x, y); }

  std::unique_ptr<engine::RenderSystem> target;
  engine::Camera* camera = nullptr;
};

/// Colours compare per 8-bit channel, one step of slack.
inline ::testing::AssertionResult SameColor(engine::Color a, engine::Color b) {
  auto off = [](float x, float y) { return std::fabs(x - y) > 1.5f / 255.f; };
  if (off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b) || off(a.a, b.a))
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                         << ", " << b.g << ", " << b.b << ", " << b.a << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace rendertest
