#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
  /// Writes out what is buffered and closes the file; throws
  /// engine::SystemException naming the file and the reason when any line
  /// could not be written (a full disk, say).
  void Close();
  /// Records every later publication of T (not the value replayed at subscription).
  template <class T, class ToJson>
  void Record(::Quenvar::SDK::ISignal& bus, const char* channel, ToJson toJson) {
    Subscribe<T>(bus, channel, std::move(toJson), false);
  }
  /// Like Record, but only publications whose line differs from the last
  /// value seen (the replayed one included): for channels published every step.
  template <class T, class ToJson>
  void RecordChanges(::Quenvar::SDK::ISignal& bus, const char* channel, ToJson toJson) {
    Subscribe<T>(bus, channel, std::move(toJson), true);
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
  template <class T, class ToJson>
  void Subscribe(::Quenvar::SDK::ISignal& bus, const char* channel, ToJson toJson, bool changesOnly) {
    // Empty until the replayed value arrives, which is only remembered.
    std::optional<nlohmann::json> last;
    subscriptions_.Add(
        bus.GetObservable<T>().Subscribe([this, channel, toJson, changesOnly, last](const T& v) mutable {
          nlohmann::json value = toJson(v);
          bool replay = !last;
          if (!replay && changesOnly && value == *last) return;
          if (!replay) Write(channel, value);
          if (replay || changesOnly) last = std::move(value);
        }));
  }

  std::ofstream out_;
  std::string file_;
  int writeError_ = 0;
  engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace Quenvar::Game
