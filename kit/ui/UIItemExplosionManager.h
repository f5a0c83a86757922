#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/audio/ISound.h"
#include "kit/audio/SoundId.h"
#include "kit/ui/IUIItemExplosion.h"
#include "kit/ui/UIItemExplosionCommand.h"

namespace Quenvar::SDK {

/// Plays the reward-icon burst named by each `UIItemExplosionCommand` on the
/// bus, from one pool of icons per burst type built at injection. Icons are
/// children of this object and move in world space. A command's custom start
/// point is a screen point: under a canvas it is converted to the canvas's
/// units first, elsewhere it is used as it is. A command of a type without a
/// row is ignored with a warning.
class UIItemExplosionManager : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;

  /// One burst type.
  struct Config {
    ::Quenvar::IDS::UIItemExplosionType type = ::Quenvar::IDS::UIItemExplosionType::None;
    /// Icons in the pool.
    std::int32_t quantity = 0;
    /// The icon; it must carry a pivot animation.
    engine::AssetRef<engine::Template> iconTemplate;
    /// Whose world position, read at each burst, is the landing point.
    engine::Handle<engine::GameObject> defaultTarget;
    /// x: the icon's start scale, y: its end scale.
    engine::Vector2 scale{1, 1};
    /// Scatter radius of the start points.
    float maxRadius = 0;
    /// Seconds of flight.
    float duration = 0;
    /// Played on landing; `None` is silent.
    ::Quenvar::IDS::SoundId soundId = ::Quenvar::IDS::SoundId::None;
    /// The largest random delay of an icon, as a fraction of `duration`.
    float pause = 0;

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "type", type);
      engine::Field(v, "quantity", quantity);
      engine::Field(v, "template", iconTemplate);
      engine::Field(v, "defaultTarget", defaultTarget);
      engine::Field(v, "scale", scale);
      engine::Field(v, "maxRadius", maxRadius);
      engine::Field(v, "duration", duration);
      engine::Field(v, "soundId", soundId);
      engine::Field(v, "pause", pause);
    }
  };

  std::vector<Config> config;
  /// The burst `Debug` plays.
  ::Quenvar::IDS::UIItemExplosionType debugType = ::Quenvar::IDS::UIItemExplosionType::None;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "config", config);
    engine::Field(v, "debugType", debugType);
  }
  /// Builds every pool and starts listening. Throws InvalidOperationException
  /// without rows, IndexOutOfRangeException for a negative type and
  /// NullReferenceException for a row without a template.
  void Construct(ISignal& signal, Factory& factory, ::Quenvar::Sdk::ISound& sound);
  /// Plays `debugType` at once, past the bus and its filter.
  void Debug();
  void OnDisable() override { HideAll(); }
  void OnDestroy() override { HideAll(); }

  /// The pool of a type, or null when it has no row.
  IUIItemExplosion* Explosion(::Quenvar::IDS::UIItemExplosionType type) const;

 private:
  struct Entry {
    std::unique_ptr<IUIItemExplosion> explosion;
    Config row;
  };
  void Play(const ::Quenvar::IDS::UIItemExplosionCommand& command);
  void HideAll();

  std::vector<std::optional<Entry>> _explosionAndConfig;
  engine::Transform* _tr = nullptr;
  ::Quenvar::Sdk::ISound* _sound = nullptr;
};

}  // namespace Quenvar::SDK
