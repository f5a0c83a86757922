#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/capture/IAdRecEntry.h"

namespace Quenvar::Sdk {

/// A key and the trigger it broadcasts.
struct AdRecCommand {
  engine::Key KeyCode = engine::Key::None;
  std::string trigger;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "KeyCode", KeyCode);
    engine::Field(v, "trigger", trigger);
  }
};

/// The recording director: sends triggers to every `IAdRecEntry` of the
/// loaded scenes. When enabled it collects the entries (inactive objects
/// included); `delayStart` seconds later it sends each entry every start
/// trigger, entry by entry, and from then on broadcasts the trigger of each
/// key command whose key goes down. Entries added after the enabling
/// receive nothing.
class AdRecHelpBrain : public engine::Component {
 public:
  std::vector<AdRecCommand> keyCommands;
  std::vector<std::string> startCommands;
  /// Engine-clock seconds from enabling to the start triggers.
  float delayStart = 1;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "keyCommands", keyCommands);
    engine::Field(v, "startCommands", startCommands);
    engine::Field(v, "delayStart", delayStart);
  }
  /// Injection method; it takes nothing.
  void Construct() {}
  void OnEnable() override;
  void Update() override;

  /// `KeyTrigger(trigger)` on every collected entry, in collection order;
  /// entries destroyed since are skipped.
  void BroadcastTrigger(const std::string& trigger);

 private:
  struct Entry {
    engine::Handle<engine::Component> component;
    IAdRecEntry* entry;
  };
  void SendStartTriggers();

  std::vector<Entry> _entries;
  bool _enableKeyCommand = false;
};

/// Broadcasts `triggerKey` through the scene's director when `Run` is called
/// from a UI or animation event.
class AdRecBroadcastTrigger : public engine::Component {
 public:
  std::string triggerKey;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "triggerKey", triggerKey); }
  /// Finds the director; throws InvalidOperationException when the loaded
  /// scenes hold none on an active object.
  void Start() override;
  /// Throws NullReferenceException when no director was found.
  void Run();

 private:
  engine::Handle<AdRecHelpBrain> _brain;
};

}  // namespace Quenvar::Sdk
