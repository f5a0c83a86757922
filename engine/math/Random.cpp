#include "engine/math/Random.h"

#include <random>

namespace engine {

namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;

std::mt19937& Generator() {
  static std::mt19937 generator(kDefaultSeed);
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::value() {
  // Divided by the largest output, so both ends can come out.
  return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

}  // namespace engine
