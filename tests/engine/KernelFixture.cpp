/*
 * Prepares and clears the global engine state around each test. SetUp resets the singletons, then
 * gives the test an empty folder that serves as resource root, with its writable path inside.
 */
#include "KernelFixture.hpp"

#include <engine/AutoreleasePool.hpp>
#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>

namespace enginetest {

void KernelFixture::SetUp() {
  engine::LogCapture::setEcho(false);
  engine::Director::getInstance()->reset();
  engine::GLView::resetRecords();
  engine::LogCapture::clear();
  engine::Clock::useSystemClock();
  engine::Clock::useSystemZone();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id, suite and test name keep parallel runs apart; a folder left by an earlier run is
  // removed first.
  tempDir_ = std::filesystem::temp_directory_path() /
             ("engine-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(tempDir_);
  std::filesystem::create_directories(tempDir_);
  auto* files = engine::FileUtils::getInstance();
  files->purge();
  files->setDefaultResourceRootPath(tempDir_.string());
  files->setWritablePath((tempDir_ / "writable").string());
  files->resetWriteCounts();
}

void KernelFixture::TearDown() {
  engine::Director::getInstance()->reset();
  // With an error code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

void KernelFixture::useStandardWindow() {
  // The frame is twice the design size in both directions, so the whole 480 x 320 is visible.
  auto* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 960, 640));
  engine::Director::getInstance()->setOpenGLView(view);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
}

void KernelFixture::stepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(dt);
}

}  // namespace enginetest
