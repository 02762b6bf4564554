#pragma once

#include <engine/testing/Driver.hpp>

#include <filesystem>
#include <string>

namespace gametest {

/// "<name>-<process id>" under the temporary folder, emptied: one folder per process (the
/// economy keeps the path it first saw), fresh for each test.
std::filesystem::path freshProcessFolder(const std::string& name);

/// The driver as the game's fixtures run it: the package's resources, `writable` as the writable
/// folder, content scale 2, the clock at a fixed instant and the random source seeded.
void prepareDriver(engine::testing::Driver& driver, const std::filesystem::path& writable);

}  // namespace gametest
