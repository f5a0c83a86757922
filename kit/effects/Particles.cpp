/*
 * Builds a table of pools indexed by effect id, then serves lookups and plays from it. Ids are all
 * checked before the first pool is built, so a negative one throws before any instance exists.
 */
#include "kit/effects/Particles.h"

#include <algorithm>
#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace {
std::string IdText(IDS::ParticleId id) { return std::to_string(static_cast<int>(id)); }
}  // namespace

Particles::Particles(const ParticleSettings& settings, Factory& factory) {
  std::int32_t maxId = 0;
  for (const auto& config : settings.GetConfig()) {
    std::int32_t id = static_cast<std::int32_t>(config.particleId);
    if (id < 0)
      throw engine::IndexOutOfRangeException("particle id " + IdText(config.particleId) + " is negative");
    maxId = std::max(maxId, id);
  }
  // Ids 1 and 2 give three slots, with slot 0 left null; without rows there is still one null
  // slot.
  _pools.resize(static_cast<std::size_t>(maxId) + 1);
  for (const auto& config : settings.GetConfig()) {
    auto pool = std::make_unique<CircularPool::CircularPool<ParticleController>>(config.size, factory);
    pool->Instantiate(*config.template_);
    _pools[static_cast<std::size_t>(config.particleId)] = std::move(pool);
  }
}

CircularPool::ICircularPool<ParticleController>* Particles::GetPool(IDS::ParticleId particleId) {
  const auto index = static_cast<std::int32_t>(particleId);
  // The sign is tested first, because a negative index cast to `size_t` would become huge.
  if (index < 0 || static_cast<std::size_t>(index) >= _pools.size())
    throw engine::IndexOutOfRangeException("particle id " + IdText(particleId) + " is beyond the pool table");
  return _pools[static_cast<std::size_t>(index)].get();
}

void Particles::Play(IDS::ParticleId particleId, engine::Vector3 position) {
  auto* pool = GetPool(particleId);
  if (!pool) throw engine::NullReferenceException("no particle pool for id " + IdText(particleId));
  // `Get` hands the instance out hidden; `Place` makes it visible.
  pool->Get().Place(position);
}

}  // namespace Quenvar::SDK
