#pragma once
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/signal/ISignal.h"
#include "engine/rx/Disposable.h"

namespace Quenvar::SDK {
class IWallet;
}

namespace Quenvar::Game {

/// Writes one JSON line per publication on the game's bus channels (and
/// other recorded events) for headless replays:
/// {"frame": n, "time": s, "channel": "...", "value": ...}.
class EventLog {
 public:
  /// Throws engine::SystemException when the file cannot be written.
  explicit EventLog(const std::string& file);
  ~EventLog();

  void Write(std::string_view channel, const nlohmann::json& value);
  /// Records every later publication of T (not the value replayed at subscription).
  template <class T, class ToJson>
  void Record(::Quenvar::SDK::ISignal& bus, const char* channel, ToJson toJson) {
    bool replay = true;
    subscriptions_.Add(bus.GetObservable<T>().Subscribe([this, channel, toJson, replay](const T& v) mutable {
      if (replay) {
        replay = false;
        return;
      }
      Write(channel, toJson(v));
    }));
  }
  /// Records every game channel of this build.
  void AttachBus(::Quenvar::SDK::ISignal& bus);
  /// Records every change of the wallet's balances.
  void AttachWallet(::Quenvar::SDK::IWallet& wallet);
  /// Records every notification the publisher's SDK and every event the
  /// analytics package receives ("Analytics"), and every haptic pattern
  /// played ("Haptic"). These are process-wide: attach once.
  void AttachPlatform();

 private:
  std::ofstream out_;
  std::string file_;
  engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace Quenvar::Game
