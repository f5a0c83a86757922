#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace engine {

/// One call the publisher's SDK received, as tests and the events file see it.
struct PublisherSdkCall {
  enum class Kind : std::int32_t { Initialize = 0, LevelStarted = 1, LevelCompleted = 2, LevelFailed = 3 };
  Kind kind = Kind::Initialize;
  /// The level of a notification.
  std::int64_t level = 0;
  /// Whether a completion callback (notifications) or an option map
  /// (Initialize) was given.
  bool withCallback = false;
  bool withOptions = false;
  /// The custom text of a notification.
  std::string customText;
};

/// The name of a call kind as written in logs and the events file ("LevelCompleted").
const char* PublisherSdkCallName(PublisherSdkCall::Kind kind);

/// The publisher's ads-and-analytics SDK. This build has no publisher
/// behind it: the SDK is ready as soon as it is initialized, every call
/// goes to the log and to the `Received` stream, and a completion callback
/// runs at once. Main thread only.
class PublisherSdk {
 public:
  using Options = std::map<std::string, std::string>;
  using Callback = std::function<void()>;

  /// The SDK's one API object.
  static PublisherSdk& Api();

  /// Runs listener once the SDK is ready: at once when it already is, else
  /// inside the `Initialize` that makes it ready. Disposing the handle
  /// before then cancels it (a listener must not outlive what it calls).
  rx::Disposable AddReadyListener(std::function<void()> listener);
  /// Starts the SDK (options may be null) and reports ready to the
  /// listeners; a second call only records itself.
  void Initialize(const Options* options);
  bool IsReady() const { return ready_; }

  /// Level notifications; onComplete may be empty. Nothing comes back.
  void NotifyLevelStarted(std::int64_t level, const Callback& onComplete, const std::string& customText);
  void NotifyLevelCompleted(std::int64_t level, const Callback& onComplete, const std::string& customText);
  void NotifyLevelFailed(std::int64_t level, const Callback& onComplete, const std::string& customText);

  /// Every call received from now on, synchronously inside the call; no replay.
  rx::Observable<PublisherSdkCall> Received() const { return received_.AsObservable(); }

  /// Back to a never-initialized SDK without listeners, as at process start
  /// (for tests).
  void Reset();

 private:
  PublisherSdk() = default;
  void Notify(PublisherSdkCall::Kind kind, std::int64_t level, const Callback& onComplete,
              const std::string& customText);
  void Receive(const PublisherSdkCall& call);

  bool ready_ = false;
  rx::Subject<rx::Unit> readyListeners_;
  rx::Subject<PublisherSdkCall> received_;
};

}  // namespace engine
