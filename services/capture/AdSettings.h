#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace Quenvar::SDK {

/// Whether the build records promotional videos. Changes are kept in the
/// loaded asset only; the asset is marked changed so that an editor would
/// save it, and this build has none.
class AdSettings : public engine::Asset {
 public:
  /// Recording mode on.
  bool adMode = false;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "adMode", adMode); }
  bool AdMode() const { return adMode; }
  /// Sets `adMode` and marks the asset changed.
  void SetAdMode(bool b) {
    adMode = b;
    _changed = true;
  }
  /// Whether a setter changed the asset since it was loaded.
  bool IsChanged() const { return _changed; }

 private:
  bool _changed = false;
};

/// Buttons that switch the recording mode of `settings`.
class AdSettingSwitch : public engine::Component {
 public:
  engine::AssetRef<AdSettings> settings;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "settings", settings); }
  /// Recording mode on; throws NullReferenceException without settings.
  void AdMode() { settings->SetAdMode(true); }
  /// Recording mode off; throws NullReferenceException without settings.
  void DefaultMode() { settings->SetAdMode(false); }
};

/// `delaySec` seconds after injection shows or hides `target` (its own
/// object when empty): `adModeVisible` in recording mode, else
/// `defaultModeVisible`; the mode is read when the delay ends.
class AdModeVisibility : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float delaySec = 0;
  bool adModeVisible = true;
  bool defaultModeVisible = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "target", target);
    engine::Field(v, "delaySec", delaySec);
    engine::Field(v, "adModeVisible", adModeVisible);
    engine::Field(v, "defaultModeVisible", defaultModeVisible);
  }
  void Construct(AdSettings& adSettings);
};

/// No state and no behaviour; recording scenes may hold it.
class OnRecorderActive : public engine::Component {};

}  // namespace Quenvar::SDK
