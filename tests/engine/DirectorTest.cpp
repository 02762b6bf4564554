/*
 * Checks the frame loop from outside: what one step runs and in which order, when the autorelease
 * pool drains, how the window size follows from the view, and when stepping stops. Work given to
 * the scheduler has no effect until the next call of step, so the tests queue first, step, and
 * then look at what was recorded. All of them use the one director instance, and several count
 * frames or expect no view, so they need it in its initial state when they start.
 */
#include <engine/AutoreleasePool.hpp>
#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Ref.hpp>
#include <engine/Scheduler.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using engine::Director;
using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;

class DirectorTest : public enginetest::KernelFixture {
 protected:
  Director* director() { return Director::getInstance(); }
  engine::Scheduler* scheduler() { return director()->getScheduler(); }
};

TEST_F(DirectorTest, QueueRunsFirstInOrderAndWorkQueuedDuringTheDrainWaits) {
  std::vector<std::string> order;
  // Only the address matters: it identifies the owner of the scheduled callback, and the value is
  // not read.
  int target = 0;
  scheduler()->scheduleUpdate([&](float) { order.push_back("update"); }, &target, 0, false);
  scheduler()->runOnEngineThread([&] {
    order.push_back("q1");
    // Queued before the throw, so it also shows that work added by a failing job is kept.
    scheduler()->runOnEngineThread([&] { order.push_back("q-next"); });
    // The failure has to stay within this job: "q2" and the update still run in the same frame,
    // and the message is logged once.
    throw std::runtime_error("queued failure");
  });
  scheduler()->runOnEngineThread([&] { order.push_back("q2"); });
  EXPECT_TRUE(order.empty()) << "never inline";
  director()->step(1.0f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"q1", "q2", "update"}));
  director()->step(1.0f / 60);
  EXPECT_EQ(order.back(), "update");
  // The first frame filled places 0 to 2, so place 3 is the first thing the second frame did.
  EXPECT_EQ(order[3], "q-next");
  EXPECT_EQ(engine::LogCapture::count("queued failure", 6), 1u);
}

TEST_F(DirectorTest, StoppedAnimationStepsNothingAtAll) {
  int runs = 0;
  scheduler()->runOnEngineThread([&] { ++runs; });
  director()->stopAnimation();
  director()->step(0.5f);
  // The job is held back, not dropped: it runs in the first step after the restart. The skipped
  // 0.5 s is lost to the clock, which ends at 0.5 and not at 1.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(director()->getTotalFrames(), 0u);
  EXPECT_EQ(director()->getTotalTime(), 0.0);
  director()->startAnimation();
  director()->step(0.5f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(director()->getTotalFrames(), 1u);
  EXPECT_DOUBLE_EQ(director()->getTotalTime(), 0.5);
}

TEST_F(DirectorTest, AnimationIntervalDefaultsToOneSixtieth) {
  EXPECT_EQ(director()->getAnimationInterval(), 1.0f / 60);
  director()->setAnimationInterval(1.0f / 30);
  EXPECT_EQ(director()->getAnimationInterval(), 1.0f / 30);
}

// Reports its destruction through a counter that lives outside the object, since the object cannot
// be asked afterwards.
struct Counted : engine::Ref {
  explicit Counted(int* deaths) : deaths_(deaths) {}
  ~Counted() override { ++*deaths_; }
  int* deaths_;
};

TEST_F(DirectorTest, AutoreleasePoolDrainsOncePerFrameAfterTheFrame) {
  int deaths = 0;
  auto* kept = new Counted(&deaths);
  kept->autorelease();
  // Two references now: the one from new, which the pool will release, and this one, which keeps
  // the object alive through the drain.
  kept->retain();
  auto* dropped = new Counted(&deaths);
  dropped->autorelease();
  int target = 0;
  // An object autoreleased inside a frame lives until that frame's drain.
  scheduler()->scheduleOnce([&](float) { (new Counted(&deaths))->autorelease(); }, &target, 0.0f, "make");
  director()->step(1.0f / 60);
  // "dropped" and the object made inside the frame are gone. The second shows that the drain comes
  // after the scheduled callbacks.
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(deaths, 3);
}

TEST_F(DirectorTest, WindowFollowsTheResolutionPolicy) {
  struct Case {
    Size frame;
    Size design;
    ResolutionPolicy policy;
    Size window;
  };
  // FIXED_HEIGHT keeps 320 and takes the width from the frame's shape: 2160 / 1080 * 320 = 640.
  // FIXED_WIDTH keeps 480 and does the same for the height: 960 / 960 * 480 = 480. SHOW_ALL keeps
  // the design size whatever the frame.
  const Case cases[] = {
      {{2160, 1080}, {480, 320}, ResolutionPolicy::FIXED_HEIGHT, {640, 320}},
      {{960, 640}, {480, 320}, ResolutionPolicy::FIXED_HEIGHT, {480, 320}},
      {{1000, 1000}, {480, 320}, ResolutionPolicy::FIXED_HEIGHT, {320, 320}},
      {{960, 960}, {480, 320}, ResolutionPolicy::FIXED_WIDTH, {480, 480}},
      {{2160, 1080}, {480, 320}, ResolutionPolicy::SHOW_ALL, {480, 320}},
  };
  for (const auto& c : cases) {
    auto* view = GLView::createWithRect("test", engine::Rect(0, 0, c.frame.width, c.frame.height));
    // Each round replaces the director's view, so the sizes read below belong to this case alone.
    director()->setOpenGLView(view);
    view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_EQ(director()->getWinSize(), c.window) << c.frame.width << "x" << c.frame.height;
    EXPECT_EQ(director()->getVisibleSize(), c.window);
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    EXPECT_EQ(view->getFrameSize(), c.frame);
  }
  auto* view = director()->getOpenGLView();
  view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  view->setFrameSize(2160, 1080);
  // Frame pixels per window unit: 1080 / 320 = 3.375.
  EXPECT_FLOAT_EQ(view->getFrameSize().height / director()->getWinSize().height, 3.375f);
}

TEST_F(DirectorTest, ViewAndContextRecordsAndDefaults) {
  EXPECT_EQ(director()->getWinSize(), Size::ZERO) << "no view yet";
  engine::GLContextAttrs attrs{8, 8, 8, 8, 24, 8, 0};
  GLView::setGLContextAttrs(attrs);
  auto* view = GLView::create("My Game");
  director()->setOpenGLView(view);
  EXPECT_TRUE(GLView::wereGLContextAttrsSet());
  EXPECT_EQ(GLView::getGLContextAttrs(), attrs);
  EXPECT_EQ(GLView::getCreatedViewNames(), std::vector<std::string>{"My Game"});
  EXPECT_EQ(view->getFrameSize(), Size(960, 640));
  EXPECT_EQ(director()->getWinSize(), Size(960, 640)) << "no design resolution: the frame";
  // The drain releases the reference that create left in the pool.
  director()->step(1.0f / 60);  // the view survives the drain: the director holds it
  EXPECT_EQ(director()->getOpenGLView(), view);
  director()->setContentScaleFactor(2);
  // The window of 960 x 640 times the scale factor 2; the size in points is not changed by it.
  EXPECT_EQ(director()->getWinSizeInPixels(), Size(1920, 1280));
}

TEST_F(DirectorTest, EndStopsTheLoopAtTheEndOfTheFrame) {
  // Only a request: the next step still runs and counts its frame, and the loop is ended after it.
  // The second step then adds nothing, so the count stays at 1.
  director()->end();
  EXPECT_FALSE(director()->isEnded());
  director()->step(1.0f / 60);
  EXPECT_TRUE(director()->isEnded());
  director()->step(1.0f / 60);
  EXPECT_EQ(director()->getTotalFrames(), 1u);
}

}  // namespace
