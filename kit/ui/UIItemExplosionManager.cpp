#include "kit/ui/UIItemExplosionManager.h"

#include <algorithm>
#include <string>

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "kit/ui/UIItemExplosion.h"

namespace Quenvar::SDK {

using ::Quenvar::IDS::UIItemExplosionCommand;
using ::Quenvar::IDS::UIItemExplosionType;

void UIItemExplosionManager::Construct(ISignal& signal, Factory& factory, ::Quenvar::Sdk::ISound& sound) {
  _sound = &sound;
  _tr = &transform();
  if (config.empty()) throw engine::InvalidOperationException("UIItemExplosionManager has no config rows");
  std::int32_t largest = 0;
  for (const Config& row : config) {
    auto type = static_cast<std::int32_t>(row.type);
    if (type < 0) throw engine::IndexOutOfRangeException("burst type " + std::to_string(type));
    largest = std::max(largest, type);
  }
  _explosionAndConfig.clear();
  _explosionAndConfig.resize(static_cast<std::size_t>(largest) + 1);
  for (const Config& row : config) {
    auto explosion = std::make_unique<UIItemExplosion>(*_tr, row.quantity, *row.iconTemplate, factory);
    // A later row of the same type replaces an earlier one.
    _explosionAndConfig[static_cast<std::size_t>(row.type)] = Entry{std::move(explosion), row};
  }
  engine::AddTo(
      signal.GetObservable<UIItemExplosionCommand>()
          .Where([](const UIItemExplosionCommand& c) { return c.Type != UIItemExplosionType::None; })
          .Subscribe([this](const UIItemExplosionCommand& c) { Play(c); }),
      *this);
}

void UIItemExplosionManager::Debug() { Play({debugType, 0, {0, 0}, false, 0}); }

IUIItemExplosion* UIItemExplosionManager::Explosion(UIItemExplosionType type) const {
  auto index = static_cast<std::size_t>(type);
  if (static_cast<std::int32_t>(type) < 0 || index >= _explosionAndConfig.size() ||
      !_explosionAndConfig[index])
    return nullptr;
  return _explosionAndConfig[index]->explosion.get();
}

void UIItemExplosionManager::Play(const UIItemExplosionCommand& command) {
  auto index = static_cast<std::size_t>(command.Type);
  if (static_cast<std::int32_t>(command.Type) < 0 || index >= _explosionAndConfig.size() ||
      !_explosionAndConfig[index]) {
    engine::Log::Warning("no reward burst is set up for type " +
                         std::to_string(static_cast<std::int32_t>(command.Type)));
    return;
  }
  const Entry& entry = *_explosionAndConfig[index];
  const Config& row = entry.row;
  std::function<void()> onReachEnd = [] {};
  if (row.soundId != ::Quenvar::IDS::SoundId::None) {
    auto* sound = _sound;
    auto soundId = row.soundId;
    onReachEnd = [sound, soundId] { sound->PlayPitchRandom(soundId, 0.35f, 0.66f); };
  }
  // A custom start is a screen point, while icons on a canvas move in its
  // units (the reference resolution, not pixels): take it there first.
  UIItemExplosionCommand launched = command;
  if (launched.customPosition)
    if (const auto* canvas = GetComponentInParent<engine::ui::Canvas>())
      launched.startPosition = canvas->ScreenToCanvas(launched.startPosition);
  // Both ends are read now: a target that moves later leaves flights under way alone.
  entry.explosion->Play(launched, row.maxRadius, row.pause, row.duration, row.scale, _tr->position(),
                        row.defaultTarget->transform().position(), std::move(onReachEnd));
}

void UIItemExplosionManager::HideAll() {
  for (auto& entry : _explosionAndConfig)
    if (entry) entry->explosion->Hide();
}

}  // namespace Quenvar::SDK
