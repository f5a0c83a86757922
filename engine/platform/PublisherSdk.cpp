#include "engine/platform/PublisherSdk.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

const char* PublisherSdkCallName(PublisherSdkCall::Kind kind) {
  switch (kind) {
    case PublisherSdkCall::Kind::Initialize:
      return "Initialize";
    case PublisherSdkCall::Kind::LevelStarted:
      return "LevelStarted";
    case PublisherSdkCall::Kind::LevelCompleted:
      return "LevelCompleted";
    case PublisherSdkCall::Kind::LevelFailed:
      return "LevelFailed";
  }
  return "Unknown";
}

PublisherSdk& PublisherSdk::Api() {
  static PublisherSdk api;
  return api;
}

rx::Disposable PublisherSdk::AddReadyListener(std::function<void()> listener) {
  if (ready_) {
    listener();
    return rx::Disposable();
  }
  // The SDK turns ready once, so a listener runs at most once.
  return readyListeners_.AsObservable().Subscribe(
      [listener = std::move(listener)](const rx::Unit&) { listener(); });
}

void PublisherSdk::Initialize(const Options* options) {
  PublisherSdkCall call;
  call.kind = PublisherSdkCall::Kind::Initialize;
  call.withOptions = options != nullptr;
  Receive(call);
  if (ready_) return;
  ready_ = true;
  readyListeners_.OnNext(rx::Unit{});
}

void PublisherSdk::NotifyLevelStarted(std::int64_t level, const Callback& onComplete,
                                      const std::string& customText) {
  Notify(PublisherSdkCall::Kind::LevelStarted, level, onComplete, customText);
}

void PublisherSdk::NotifyLevelCompleted(std::int64_t level, const Callback& onComplete,
                                        const std::string& customText) {
  Notify(PublisherSdkCall::Kind::LevelCompleted, level, onComplete, customText);
}

void PublisherSdk::NotifyLevelFailed(std::int64_t level, const Callback& onComplete,
                                     const std::string& customText) {
  Notify(PublisherSdkCall::Kind::LevelFailed, level, onComplete, customText);
}

void PublisherSdk::Notify(PublisherSdkCall::Kind kind, std::int64_t level, const Callback& onComplete,
                          const std::string& customText) {
  PublisherSdkCall call;
  call.kind = kind;
  call.level = level;
  call.withCallback = static_cast<bool>(onComplete);
  call.customText = customText;
  Receive(call);
  if (onComplete) onComplete();
}

void PublisherSdk::Receive(const PublisherSdkCall& call) {
  std::string line = std::string("publisher sdk: ") + PublisherSdkCallName(call.kind);
  if (call.kind != PublisherSdkCall::Kind::Initialize) line += " level " + std::to_string(call.level);
  Log::Info(line);
  received_.OnNext(call);
}

void PublisherSdk::Reset() {
  ready_ = false;
  // A new subject: the pending listeners of the old one are never called.
  readyListeners_ = rx::Subject<rx::Unit>();
}

}  // namespace engine
