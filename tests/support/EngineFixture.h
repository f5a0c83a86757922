#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace testsupport {

/// A runtime with a virtual clock and an empty scene; logs are captured.
class EngineFixture : public ::testing::Test {
 protected:
  explicit EngineFixture(std::string assetsRoot = {}) {
    engine::Runtime::Options o;
    o.assetsRoot = std::move(assetsRoot);
    runtime_ = std::make_unique<engine::Runtime>(std::move(o));
    oldSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
  }
  ~EngineFixture() override {
    runtime_.reset();
    engine::Log::SetSink(std::move(oldSink_));
  }
  engine::Runtime& runtime() { return *runtime_; }
  engine::Scene& scene() {
    if (!runtime_->HasActiveScene()) runtime_->CreateScene("test");
    return runtime_->ActiveScene();
  }
  void Frames(int n) { runtime_->RunFrames(n); }

  std::vector<std::string> logs;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Log::Sink oldSink_;
};

}  // namespace testsupport
