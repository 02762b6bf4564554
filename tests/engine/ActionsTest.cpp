/*
 * Drives actions with hand-stepped frames and checks when each one steps and which values it
 * reaches. The fixture puts one node in a running scene; an action started on it advances only
 * when stepFrames is called, by the frame time given there. Recorder serves as a probe: it writes
 * down each progress value it is handed, which makes the step count, the clamping at 1 and the
 * easing curves visible. The tests of call order use callbacks that append to a local list
 * instead.
 */
#include <engine/CallFunc.hpp>
#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/EaseElasticIn.hpp>
#include <engine/EaseElasticOut.hpp>
#include <engine/EaseIn.hpp>
#include <engine/EaseSineIn.hpp>
#include <engine/EaseSineOut.hpp>
#include <engine/FadeIn.hpp>
#include <engine/FadeOut.hpp>
#include <engine/FadeTo.hpp>
#include <engine/LogCapture.hpp>
#include <engine/MoveBy.hpp>
#include <engine/MoveTo.hpp>
#include <engine/Node.hpp>
#include <engine/RemoveSelf.hpp>
#include <engine/Repeat.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/RotateBy.hpp>
#include <engine/Scheduler.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/Scene.hpp>
#include <engine/Sequence.hpp>
#include <engine/Spawn.hpp>
#include <engine/TargetedAction.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using namespace engine;

// Records every update it receives.
class Recorder : public ActionInterval {
 public:
  // The new object's first reference goes to the autorelease pool, so a caller that wants to keep
  // the action past the frame has to retain it or hand it to something that does.
  static Recorder* create(float d, std::vector<float>* out) {
    auto* r = new Recorder();
    r->initWithDuration(d);
    r->out_ = out;
    r->autorelease();
    return r;
  }
  void update(float t) override { out_->push_back(t); }
  // A clone writes into the same vector as its source, so the vector has to outlive every copy
  // that still steps.
  Recorder* clone() const override { return create(duration_, out_); }
  // Runs forward like the original; the recorded values of a reversed one are not mirrored.
  Recorder* reverse() const override { return clone(); }

 private:
  std::vector<float>* out_ = nullptr;
};

class ActionsTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    // This frame counts: every test below starts with one frame already behind it.
    stepFrames(1);
    node_ = Node::create();
    scene_->addChild(node_);
  }
  Scene* scene_ = nullptr;
  Node* node_ = nullptr;
};

TEST_F(ActionsTest, NeverStepsInsideRunActionAndEndsWithExactlyOne) {
  std::vector<float> seen;
  node_->runAction(Recorder::create(0.1f, &seen));
  EXPECT_TRUE(seen.empty());
  stepFrames(1, 0.025f);
  ASSERT_EQ(seen.size(), 1u);
  // 0.025 s of 0.1 s is a quarter.
  EXPECT_FLOAT_EQ(seen[0], 0.25f) << "the first step counts that frame's dt";
  // Five frames bring only three more updates, 0.5, 0.75 and 1: the action is removed once it has
  // reported 1, and the last two frames find nothing to step.
  stepFrames(5, 0.025f);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

  // Started from the engine-thread queue, which runs before actions in the same frame.
  seen.clear();
  Director::getInstance()->getScheduler()->runOnEngineThread([&] { node_->runAction(Recorder::create(1, &seen)); });
  stepFrames(1);
  EXPECT_TRUE(seen.empty()) << "not stepped in the frame that started it";
  stepFrames(1);
  EXPECT_EQ(seen.size(), 1u);
  // The one-second recorder is still running and would otherwise add its values to the next check.
  node_->stopAllActions();

  // Duration 0 ends at its first step.
  seen.clear();
  // With no duration there is no fraction to report, so the single update is the end value.
  node_->runAction(Recorder::create(0, &seen));
  stepFrames(1);
  EXPECT_EQ(seen, std::vector<float>{1.0f});
}

TEST_F(ActionsTest, InstantActionInASequenceRunsOnTheStepItsPredecessorCompletes) {
  std::vector<std::string> log;
  node_->runAction(Sequence::create(
      CallFunc::create([&] { log.push_back("a@" + std::to_string(Director::getInstance()->getTotalFrames())); }),
      DelayTime::create(0.05f),
      CallFunc::create([&] { log.push_back("b@" + std::to_string(Director::getInstance()->getTotalFrames())); }),
      nullptr));
  // Set-up used frame 1. Frame 2 runs "a" and brings the delay to 0.025 s; frame 3 brings it to
  // 0.05 s, which ends it, and "b" follows in that same frame.
  stepFrames(10, 0.025f);
  EXPECT_EQ(log, (std::vector<std::string>{"a@2", "b@3"}));
}

TEST_F(ActionsTest, ActionKeepsItsNodeAliveWhileItStepsAndMayRemoveIt) {
  bool destroyedDuringCall = false;
  struct Watch : Node {
    bool* flag = nullptr;
    bool calling = false;
    ~Watch() override {
      // Only a destructor that runs inside the callback raises the flag; the node's normal end
      // afterwards leaves it alone.
      if (calling) *flag = true;
    }
  };
  auto* w = new Watch();
  w->flag = &destroyedDuringCall;
  w->autorelease();
  scene_->addChild(w);
  w->runAction(CallFunc::create([w] {
    w->calling = true;
    w->removeFromParent();  // the scene held the only reference
    // This write goes to the node after its removal, so it relies on the node still being alive
    // until the callback returns.
    w->calling = false;
  }));
  stepFrames(2);
  EXPECT_FALSE(destroyedDuringCall);
  // The one child left is node_ from the set-up.
  EXPECT_EQ(scene_->getChildrenCount(), 1u);

  // RemoveSelf in a sequence, and a null part ignored with a report.
  auto* gone = Node::create();
  scene_->addChild(gone);
  // The list form is needed for this case, because a null in the variadic form marks the end of
  // the arguments.
  gone->runAction(
      Sequence::create(std::vector<FiniteTimeAction*>{DelayTime::create(0.02f), nullptr, RemoveSelf::create()}));
  EXPECT_EQ(LogCapture::assertionCount(), 1u);
  stepFrames(3);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionsTest, TargetsStepInTheOrderTheyFirstRanActions) {
  std::vector<std::string> order;
  auto* a = Node::create();
  auto* b = Node::create();
  scene_->addChild(a);
  scene_->addChild(b);
  b->runAction(CallFunc::create([&] { order.push_back("b1"); }));
  a->runAction(CallFunc::create([&] { order.push_back("a1"); }));
  b->runAction(CallFunc::create([&] { order.push_back("b2"); }));
  stepFrames(1);
  // b ran an action first, so both of its actions come before a's, although "b2" was started last.
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "a1"}));
}

TEST_F(ActionsTest, IntervalActionsReachTheirEndValues) {
  node_->setPosition(10, 10);
  node_->setScale(1);
  node_->setOpacity(255);
  node_->runAction(Spawn::create(MoveBy::create(0.1f, Vec2(20, 0)), ScaleTo::create(0.2f, 2.0f, 3.0f),
                                 RotateBy::create(0.1f, 360), FadeTo::create(0.2f, 150), nullptr));
  // After 0.05 s the move is half done, 10 + 10 = 20, and the scale a quarter done, 1 + 0.25 =
  // 1.25.
  stepFrames(1, 0.05f);
  EXPECT_EQ(node_->getPosition(), Vec2(20, 10));
  EXPECT_FLOAT_EQ(node_->getScaleX(), 1.25f);
  stepFrames(1, 0.05f);
  EXPECT_EQ(node_->getPosition(), Vec2(30, 10)) << "the shorter one holds its end";
  // The total is now 0.25 s, past the longest part's 0.2 s. Exact comparison is possible because
  // the last update is exactly 1.
  stepFrames(3, 0.05f);
  EXPECT_EQ(node_->getScaleX(), 2.0f);
  EXPECT_EQ(node_->getScaleY(), 3.0f);
  EXPECT_EQ(node_->getRotation(), 360.0f);
  EXPECT_EQ(node_->getOpacity(), 150);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

  node_->runAction(Sequence::create(FadeOut::create(0.1f), MoveTo::create(0.1f, Vec2(0, 0)), nullptr));
  stepFrames(8, 0.05f);
  EXPECT_EQ(node_->getOpacity(), 0);
  EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
  node_->runAction(FadeIn::create(0.1f));
  stepFrames(3, 0.05f);
  EXPECT_EQ(node_->getOpacity(), 255);
}

TEST_F(ActionsTest, RepeatAndRepeatForever) {
  int calls = 0;
  node_->runAction(
      Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 5));
  // 40 frames make 1 s while five rounds need 0.5 s, so a sixth call would have had time to show.
  stepFrames(40, 0.025f);
  EXPECT_EQ(calls, 5);

  std::vector<float> seen;
  auto* forever = RepeatForever::create(Recorder::create(0.1f, &seen));
  node_->runAction(forever);
  // The first round takes 0.1 s and reports 1; the remaining 0.05 s puts the second round at 0.5.
  stepFrames(1, 0.15f);  // one round and half of the next
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], 1.0f);
  EXPECT_NEAR(seen[1], 0.5f, 1e-5) << "leftover time carried into the next round";
  stepFrames(100);
  EXPECT_FALSE(forever->isDone());
}

TEST_F(ActionsTest, EasingsRemapTime) {
  struct Case {
    // A plain function pointer, so the lambdas must capture nothing and must name the base type as
    // their return type.
    ActionInterval* (*make)(ActionInterval*);
    float at;
    float expect;
  };
  // At 0.5 the sine pair gives about 0.707 and 0.293, and EaseIn 0.5 squared. The elastic pair
  // gives about 0.984 and -0.022, so progress may leave the range from 0 to 1 and an inner action
  // has to accept that.
  const Case cases[] = {
      {[](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }, 0.5f,
       std::sin(0.25f * 3.14159265f)},
      {[](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); }, 0.5f,
       1 - std::cos(0.25f * 3.14159265f)},
      {[](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
      {[](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a, 0.6f); }, 0.5f,
       std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.15f) * 2 * 3.14159265f / 0.6f) + 1},
      {[](ActionInterval* a) -> ActionInterval* { return EaseElasticIn::create(a, 0.8f); }, 0.5f,
       -std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.2f) * 2 * 3.14159265f / 0.8f)},
  };
  for (const auto& c : cases) {
    std::vector<float> seen;
    // With a duration of 1 s the frame time equals the progress, so one step lands on the wanted
    // point.
    node_->runAction(c.make(Recorder::create(1.0f, &seen)));
    stepFrames(1, c.at);
    // Brings the elapsed time to 1.5 s, so this also checks that progress is cut at 1 before it is
    // eased.
    stepFrames(1, 1.0f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], c.expect, 1e-4);
    EXPECT_EQ(seen[1], 1.0f) << "t = 1 is kept";
  }
}

TEST_F(ActionsTest, TargetedActionMovesTheOtherNodeAndPausedNodesWait) {
  auto* other = Node::create();
  scene_->addChild(other);
  node_->runAction(TargetedAction::create(other, MoveBy::create(0.1f, Vec2(10, 0))));
  node_->pause();
  stepFrames(10);
  EXPECT_EQ(other->getPosition(), Vec2(0, 0)) << "runs as an action of the paused node";
  node_->resume();
  // The pause used up none of the duration, so the whole move is still ahead when the node
  // resumes.
  stepFrames(10);
  EXPECT_EQ(other->getPosition(), Vec2(10, 0));
}

}  // namespace
