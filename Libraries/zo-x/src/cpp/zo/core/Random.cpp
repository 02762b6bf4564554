/*
 * Function-local statics make later calls continue the same random sequence.
 */
#include <zo/core/Random.hpp>

namespace zo::core {

std::mt19937& Random::getRandomEngine() {
  static std::random_device device("/dev/urandom");
  static std::mt19937 engine(device());
  return engine;
}

}  // namespace zo::core
