#include <engine/Random.hpp>

namespace engine {

std::mt19937& Random::getEngine() {
  static std::mt19937 engine{std::mt19937::default_seed};
  return engine;
}

void Random::seed(std::uint32_t value) { getEngine().seed(value); }

int Random::randomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  auto& engine = getEngine();
  if (range > 0xFFFFFFFFull) return static_cast<int>(static_cast<std::int64_t>(lo) + engine());
  // Reject the top values that would make some results one draw more likely than others.
  const std::uint64_t span = 0x100000000ull;
  const std::uint64_t limit = span - span % range;
  std::uint64_t x;
  do {
    x = engine();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % range));
}

float Random::random01() {
  // 24 random bits give every float of [0, 1) with an equal step.
  return static_cast<float>(getEngine()() >> 8) / 16777216.0f;
}

}  // namespace engine
