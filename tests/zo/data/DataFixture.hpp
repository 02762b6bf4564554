/*
 * Gives each test a private folder under the system's temporary directory and an engine returned
 * to its starting state. SetUp points the FileUtils singleton at that folder and zeroes its write
 * counts, so the paths and counts that tests read belong to the running test alone. Tests change
 * data, step frames to let stores queue their writes, then look at the file through helpers that
 * first wait for the writer thread.
 */
#pragma once

// A reset engine and a fresh writable folder per test, with the log captured.

#include <engine/Director.hpp>
#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace datatest {

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogCapture::setEcho(false);
    engine::Director::getInstance()->reset();
    // Cleared after the reset, so that lines logged by the reset itself don't enter a test's
    // counts.
    engine::LogCapture::clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep test processes running side by side out of
    // each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("zo-data-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "package");
    auto* files = engine::FileUtils::getInstance();
    files->purge();
    files->setDefaultResourceRootPath((dir_ / "package").string() + "/");
    files->setWritablePath((dir_ / "writable").string());
    files->resetWriteCounts();
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    // The error_code overload reports failure without throwing, so a folder that can't be removed
    // doesn't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void stepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(1.0f / 60);
  }

  // Joins without a separator, so it counts on getWritablePath() ending in one, although SetUp
  // passes the folder without it.
  std::string writable(const std::string& name) const {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
  }

  // Both wait first for the engine's writer thread, which writes what the stores queue.
  static std::string readFile(const std::string& path) {
    engine::DurableFile::waitForWriter();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  static int writes(const std::string& path) {
    engine::DurableFile::waitForWriter();
    return engine::FileUtils::getInstance()->getWriteCount(path);
  }

  std::filesystem::path dir_;
};

}  // namespace datatest
