#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace enginetest {

/// Resets the engine's singletons and gives each test its own writable folder.
class KernelFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// A 960 x 640 frame with the game's 480 x 320 fixed-height design resolution.
  void useStandardWindow();
  /// Steps `frames` frames of `dt` seconds.
  void stepFrames(int frames, float dt = 1.0f / 60);

  std::filesystem::path tempDir_;
};

}  // namespace enginetest
