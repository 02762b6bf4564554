/*
 * The process id in the folder name keeps test processes that run at once apart, and the fixed
 * driver settings make runs repeatable.
 */
#include "game/support/GameDriver.hpp"

#include <unistd.h>

namespace gametest {

std::filesystem::path freshProcessFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  // A missing folder is no error here, so the first test needs no special case.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void prepareDriver(engine::testing::Driver& driver, const std::filesystem::path& writable) {
  driver.setResourceRoot(std::string(ZO_RESOURCES_DIR) + "/");
  driver.setWritablePath(writable.string());
  driver.setContentScale(2);
  driver.setClock(1700000000.0);
  driver.seedRandom(1);
}

}  // namespace gametest
