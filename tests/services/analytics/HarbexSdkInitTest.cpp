#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/PublisherSdk.h"
#include "services/analytics/HarbexSdkInit.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using Quenvar::Game::HarbexSdkInit;

namespace {

class ReadyCount : public engine::Component {
 public:
  void Ready() { ++count; }
  int count = 0;
};

/// A scene over an SDK that was never initialized.
class HarbexSdkInitTest : public testsupport::EngineFixture {
 protected:
  HarbexSdkInitTest() {
    engine::PublisherSdk::Api().Reset();
    runtime().types().RegisterComponent<ReadyCount>("ReadyCount").Method("Ready", &ReadyCount::Ready);
  }
  ~HarbexSdkInitTest() override { engine::PublisherSdk::Api().Reset(); }

  /// An object whose HarbexSdkInit wires OnSdkReady to a ReadyCount; created
  /// when it is activated.
  ReadyCount& Make(const std::string& name) {
    auto& go = scene().CreateObject(name);
    go.SetActive(false);
    auto& counter = go.AddComponent<ReadyCount>();
    auto& init = go.AddComponent<HarbexSdkInit>();
    init.OnSdkReady.push_back({engine::Handle<engine::GameObject>(go), "ReadyCount", "Ready"});
    go.SetActive(true);
    return counter;
  }
  int ReadyLines() const {
    return static_cast<int>(std::count(logs.begin(), logs.end(), "harbexsdk initialized"));
  }
};

}  // namespace

TEST_F(HarbexSdkInitTest, InitializesWithoutOptionsAndReportsReadyOnce) {
  testsupport::Recorder<engine::PublisherSdkCall> sdk(engine::PublisherSdk::Api().Received());
  ReadyCount& first = Make("first");
  ASSERT_EQ(sdk.values.size(), 1u);
  EXPECT_EQ(sdk.values[0].kind, engine::PublisherSdkCall::Kind::Initialize);
  EXPECT_FALSE(sdk.values[0].withOptions);
  EXPECT_TRUE(engine::PublisherSdk::Api().IsReady());
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(ReadyLines(), 1);

  // A later component (a scene loaded again) initializes once more and is
  // told the SDK is ready; the first one hears nothing new.
  ReadyCount& second = Make("second");
  EXPECT_EQ(sdk.values.size(), 2u);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(ReadyLines(), 2);
}

TEST_F(HarbexSdkInitTest, AListenerGoneBeforeTheSdkIsReadyIsNeverCalled) {
  int calls = 0;
  {
    engine::rx::Disposable pending = engine::PublisherSdk::Api().AddReadyListener([&] { ++calls; });
    pending.Dispose();
  }
  engine::PublisherSdk::Api().Initialize(nullptr);
  EXPECT_EQ(calls, 0);
}
