/*
 * Drives composed and relative actions frame by frame through the engine's test driver and checks
 * when their steps fire, where the nodes end up and how clones, reverses and null steps behave.
 * The fixture runs one scene and counts the frames; callbacks write that count into a shared list,
 * so order and time are checked together. An action does nothing inside runAction and starts with
 * the next step, so times are counted in frames after it.
 */
#include <zo/ui/RelativeMoveBy.hpp>
#include <zo/ui/RelativeMoveTo.hpp>
#include <zo/ui/Sequence.hpp>
#include <zo/ui/Spawn.hpp>

#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/MoveBy.hpp>
#include <engine/Node.hpp>
#include <engine/Scene.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zo {
namespace {

// Frames of 1/8 s: every time below is exact in binary.
constexpr float kFrame = 0.125f;

struct ActionsTest : ::testing::Test {
  engine::testing::Driver driver;
  engine::Scene* scene = nullptr;
  std::vector<std::pair<std::string, int>> marks;
  int frame = 0;

  // One step passes before frame starts counting, so the scene is up when a test adds its nodes.
  void SetUp() override {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    driver.step();
  }
  engine::Node* node() {
    auto* n = engine::Node::create();
    scene->addChild(n);
    return n;
  }
  // The label is copied into the callback, but frame is read when the callback fires, so the mark
  // holds the time of the call and not of the set-up.
  std::function<void()> mark(const std::string& label) {
    return [this, label] { marks.emplace_back(label, frame); };
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted up before the frame runs, so a callback in the first frame is marked 1.
      ++frame;
      driver.step(1, kFrame);
    }
  }
};

TEST_F(ActionsTest, ASequenceRunsItsStepsInOrderAtTheirTimes) {
  struct Case {
    const char* name;
    // Takes the fixture so that a case can use mark(), which writes to the running test's list.
    std::function<Sequence*(ActionsTest&)> build;
    float duration;
    std::vector<std::pair<std::string, int>> marks;
    int doneAfter;  // frames until the sequence has left the node
  };
  const Case cases[] = {
      {"empty", [](ActionsTest&) { return Sequence::create(); }, 0.0f, {}, 1},
      {"one action lasts as long as it",
       [](ActionsTest&) { return Sequence::create()->then(engine::DelayTime::create(0.5f)); },
       0.5f,
       {},
       4},
      {"A, a delay, a call",
       [](ActionsTest& t) {
         return Sequence::create()->then(engine::DelayTime::create(0.25f))->delay(0.5f)->then(t.mark("f"));
       },
       0.75f,
       {{"f", 6}},
       6},
      {"five steps nest in order",
       [](ActionsTest& t) {
         // The first call fires in frame 1, since nothing runs inside runAction; 0.25 s is 2
         // frames, so b follows at 2 and c at 4.
         return Sequence::create()->then(t.mark("a"))->delay(0.25f)->then(t.mark("b"))->delay(0.25f)->then(t.mark("c"));
       },
       0.5f,
       {{"a", 1}, {"b", 2}, {"c", 4}},
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    marks.clear();
    frame = 0;
    engine::Node* n = node();
    Sequence* sequence = c.build(*this);
    EXPECT_FLOAT_EQ(sequence->getDuration(), c.duration);
    n->runAction(sequence);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << "nothing runs inside runAction";
    EXPECT_TRUE(marks.empty());
    // Stops one frame short of the end: the sequence must still be there, and the next frame must
    // remove it. For the empty sequence this is step(0).
    step(c.doneAfter - 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST_F(ActionsTest, ASpawnStartsEverythingTogetherAndLastsAsLongAsTheLongest) {
  engine::Node* n = node();
  // 0.5 s, 1.0 s and an instant call: the spawn lasts 1.0 s = 8 frames. The move is over after 4
  // of them, while the spawn stays until the eighth.
  Spawn* spawn = Spawn::create()->with(engine::MoveBy::create(0.5f, engine::Vec2(40, 0)))->delay(1.0f)->with(mark("f"));
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
  n->runAction(spawn);
  step(1);
  EXPECT_EQ(marks, (std::vector<std::pair<std::string, int>>{{"f", 1}}));
  step(3);
  EXPECT_FLOAT_EQ(n->getPositionX(), 40.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  step(4);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(Spawn::create()->getDuration(), 0.0f);
}

TEST_F(ActionsTest, RelativeMovesAddUpWithOtherMovesAndReachTheirTarget) {
  auto* parent = node();
  parent->setContentSize(engine::Size(200, 100));
  auto* alone = engine::Node::create();
  auto* pushed = engine::Node::create();
  auto* toTarget = engine::Node::create();
  for (auto* n : {alone, pushed, toTarget}) parent->addChild(n);
  alone->setPositionNormalized(engine::Vec2(0.25f, 0.5f));
  pushed->setPositionNormalized(engine::Vec2(0.25f, 0.5f));
  toTarget->setPositionNormalized(engine::Vec2(0.1f, 0.9f));

  alone->runAction(RelativeMoveBy::create(1.0f, engine::Vec2(0.5f, 0)));
  pushed->runAction(RelativeMoveBy::create(1.0f, engine::Vec2(0.5f, 0)));
  // Starts halfway through the longer move and runs beside it. x goes to 0.25 + 0.5 = 0.75 and y
  // to 0.5 + 0.1 = 0.6; a move that wrote absolute positions would wipe out the other's share.
  pushed->runAction(Sequence::create()->delay(0.5f)->then(RelativeMoveBy::create(0.25f, engine::Vec2(0, 0.1f))));
  toTarget->runAction(RelativeMoveTo::create(1.0f, engine::Vec2(0.5f, 0.5f)));
  step(4);
  EXPECT_NEAR(alone->getPositionNormalized().x, 0.5f, 1e-6f) << "halfway";
  step(4);
  EXPECT_NEAR(alone->getPositionNormalized().x, 0.75f, 1e-6f);
  EXPECT_NEAR(alone->getPositionNormalized().y, 0.5f, 1e-6f);
  EXPECT_NEAR(pushed->getPositionNormalized().x, 0.75f, 1e-6f);
  EXPECT_NEAR(pushed->getPositionNormalized().y, 0.6f, 1e-6f);
  EXPECT_NEAR(toTarget->getPositionNormalized().x, 0.5f, 1e-6f);
  EXPECT_NEAR(toTarget->getPositionNormalized().y, 0.5f, 1e-6f);
  // 0.75 of the parent's width of 200.
  EXPECT_FLOAT_EQ(alone->getPositionX(), 150.0f) << "in points of the parent";
}

TEST_F(ActionsTest, RelativeMovesStartWhereANodePlacedInPointsIsAndAddUpWithMovesInPoints) {
  auto* parent = node();
  parent->setContentSize(engine::Size(200, 100));
  auto* placed = engine::Node::create();
  auto* pushed = engine::Node::create();
  auto* toTarget = engine::Node::create();
  for (auto* n : {placed, pushed, toTarget}) {
    parent->addChild(n);
    n->setPosition(50, 50);  // (0.25, 0.5) of the parent, set in points
  }
  placed->runAction(RelativeMoveBy::create(1.0f, engine::Vec2(0.5f, 0)));
  pushed->runAction(RelativeMoveBy::create(1.0f, engine::Vec2(0.5f, 0)));
  pushed->runAction(Sequence::create()->delay(0.5f)->then(engine::MoveBy::create(0.25f, engine::Vec2(0, 10))));
  toTarget->runAction(RelativeMoveTo::create(1.0f, engine::Vec2(0.5f, 0.5f)));
  // One of 8 frames: half the width of 200 is 100 points, so 50 + 100 / 8 = 62.5; toTarget goes
  // from 50 to 100, so 50 + 50 / 8 = 56.25.
  step(1);
  EXPECT_NEAR(placed->getPositionX(), 62.5f, 1e-3f) << "an eighth of the way from where it stood";
  EXPECT_NEAR(placed->getPositionY(), 50.0f, 1e-3f);
  EXPECT_NEAR(toTarget->getPositionX(), 56.25f, 1e-3f);
  step(7);
  EXPECT_NEAR(placed->getPositionX(), 150.0f, 1e-3f);
  EXPECT_NEAR(placed->getPositionY(), 50.0f, 1e-3f);
  EXPECT_NEAR(pushed->getPositionX(), 150.0f, 1e-3f);
  EXPECT_NEAR(pushed->getPositionY(), 60.0f, 1e-3f) << "the move in points adds up with the relative one";
  EXPECT_NEAR(toTarget->getPositionX(), 100.0f, 1e-3f);
  EXPECT_NEAR(toTarget->getPositionY(), 50.0f, 1e-3f);
}

TEST_F(ActionsTest, ClonesReversesAndRefusals) {
  auto* by = RelativeMoveBy::create(0.5f, engine::Vec2(0.2f, -0.1f));
  RelativeMoveBy* byClone = by->clone();
  EXPECT_FLOAT_EQ(byClone->getDuration(), 0.5f);
  EXPECT_EQ(byClone->getDelta(), engine::Vec2(0.2f, -0.1f));
  EXPECT_EQ(by->reverse()->getDelta(), engine::Vec2(-0.2f, 0.1f));

  auto* to = RelativeMoveTo::create(0.5f, engine::Vec2(0.3f, 0.4f));
  EXPECT_EQ(to->clone()->getTargetPosition(), engine::Vec2(0.3f, 0.4f));
  driver.clearLogs();
  EXPECT_EQ(to->reverse(), nullptr);
  EXPECT_EQ(driver.assertionCount(), 1u);
  // reverse() asserts a second time and hands nullptr to runAction, which asserts too: 1 + 2 = 3.
  node()->runAction(to->reverse());
  EXPECT_EQ(driver.assertionCount(), 3u) << "the reverse's line and runAction's";

  Sequence* sequence = Sequence::create()->then(engine::DelayTime::create(0.25f))->delay(0.5f)->then(mark("f"));
  engine::Sequence* copy = sequence->clone();
  EXPECT_EQ(dynamic_cast<Sequence*>(copy), nullptr) << "a plain engine sequence";
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.75f);
  EXPECT_FLOAT_EQ(sequence->reverse()->getDuration(), 0.75f);

  driver.clearLogs();
  // A null step is refused with one assertion and leaves the sequence as it was: three steps, 0.25
  // + 0.5 = 0.75 s.
  sequence->then(nullptr);
  EXPECT_EQ(driver.assertionCount(), 1u);
  EXPECT_EQ(sequence->getStepCount(), 3);
  EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
}

}  // namespace
}  // namespace zo
