/*
 * Checks in which order the event dispatcher hands touches, keys and custom events to its
 * listeners, and which listeners it leaves out. Listeners append their names to one shared log, so
 * the log after a dispatch is the result under test. Touches go straight to the dispatcher,
 * without the driver or a hit test in the callbacks. Listeners on nodes take their place from the
 * scene tree, which the tests rearrange between taps and even inside a callback.
 */
#include <engine/Director.hpp>
#include <engine/EventCustom.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Node.hpp>
#include <engine/Scene.hpp>
#include <engine/Touch.hpp>

#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using namespace engine;

class EventsTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
  }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // What began returns is the claim, and ended is logged just for a claimed touch. Name and claim
  // are copied into the callbacks because these outlive the call. The new listener is held by the
  // autorelease pool, so add it to the dispatcher before stepping a frame.
  EventListenerTouchOneByOne* touchListener(const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, name, claim](Touch*, Event*) {
      log_.push_back(name + ".began");
      return claim;
    };
    l->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ".ended"); };
    return l;
  }
  void tap() {
    Touch touch;
    touch.start(0, Vec2(10, 10));
    dispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, &touch);
    dispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, &touch);
  }

  Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

// All the listeners claim and none swallows, so each sees both phases, in the same order. They are
// added out of order, so the result cannot come from the order of adding. The nodes are drawn as
// back, frontChild, front, part and asked in reverse: the protected part at z 0 lies over its
// parent, the child at z -1 under it, and both come before back because front's subtree stands at
// z 1.
TEST_F(EventsTest, TouchOrderIsNegativeFixedThenFrontMostNodeThenPositiveFixed) {
  auto* back = Node::create();
  auto* front = Node::create();
  auto* frontChild = Node::create();
  auto* part = Node::create();
  scene_->addChild(back, 0);
  scene_->addChild(front, 1);
  front->addChild(frontChild, -1);  // drawn before its parent
  front->addProtectedChild(part, 0);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed+10", true, false), 10);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("back", true, false), back);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("front", true, false), front);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("frontChild", true, false), frontChild);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("part", true, false), part);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed-1", true, false), -1);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed-5", true, false), -5);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed+1", true, false), 1);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"fixed-5.began", "fixed-1.began", "part.began", "front.began",
                                            "frontChild.began", "back.began", "fixed+1.began", "fixed+10.began",
                                            "fixed-5.ended", "fixed-1.ended", "part.ended", "front.ended",
                                            "frontChild.ended", "back.ended", "fixed+1.ended", "fixed+10.ended"}));
}

TEST_F(EventsTest, SwallowingClaimerHidesTheTouchAndPausedListenersAreSkipped) {
  auto* screen = Node::create();
  auto* cell = Node::create();
  auto* dialog = Node::create();
  scene_->addChild(screen, 0);
  scene_->addChild(cell, 1);
  scene_->addChild(dialog, 2);
  dispatcher()->addEventListenerWithFixedPriority(touchListener("screen", true, false), -1);  // sees every tap
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("cell", true, true), cell);
  // Wants to swallow but declines the touch, so nothing is hidden: the cell still gets began, and
  // the dialog gets no ended.
  auto* dialogListener = touchListener("dialog", false, true);
  dispatcher()->addEventListenerWithSceneGraphPriority(dialogListener, dialog);
  tap();
  EXPECT_EQ(log_,
            (std::vector<std::string>{"screen.began", "dialog.began", "cell.began", "screen.ended", "cell.ended"}));
  log_.clear();
  // Pausing a node silences its listener without removing it. The listener named screen is
  // registered by priority, not on the screen node, so it goes on in each case until input is
  // disabled.
  cell->pause();
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"screen.began", "dialog.began", "screen.ended"}));
  log_.clear();
  cell->resume();
  // The flag true takes in the children, so cell and dialog both go quiet. The resume below names
  // the cell alone, which is why dialog.began stays out of the last log.
  dispatcher()->pauseEventListenersForTarget(scene_, true);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"screen.began", "screen.ended"}));
  log_.clear();
  dispatcher()->resumeEventListenersForTarget(cell);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"screen.began", "cell.began", "screen.ended", "cell.ended"}));

  // A node that has not entered yet receives nothing.
  log_.clear();
  auto* loose = Node::create();
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("loose", true, true), loose);
  dispatcher()->setInputEnabled(false);
  tap();
  EXPECT_TRUE(log_.empty());
}

TEST_F(EventsTest, TheOrderFollowsReordersRemovalsNewListenersAndSceneSwitches) {
  auto node = [&](Node* parent, const std::string& name, int z) {
    auto* n = Node::create();
    parent->addChild(n, z);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener(name, false, false), n);
    return n;
  };
  auto began = [&] {
    log_.clear();
    tap();
    std::vector<std::string> names;
    for (const auto& entry : log_) names.push_back(entry.substr(0, entry.find('.')));
    return names;
  };
  Node* a = node(scene_, "a", 0);
  Node* b = node(scene_, "b", 1);
  Node* c = node(scene_, "c", 2);
  auto* holder = Node::create();  // no listener of its own
  scene_->addChild(holder, 3);
  EXPECT_EQ(began(), (std::vector<std::string>{"c", "b", "a"}));

  a->setLocalZOrder(5);
  EXPECT_EQ(began(), (std::vector<std::string>{"a", "c", "b"}));
  b->removeFromParent();
  EXPECT_EQ(began(), (std::vector<std::string>{"a", "c"}));
  // d has z 0 inside holder, and holder's z 3 puts it between a at 5 and c at 2. e follows c
  // directly because a child below its parent still belongs to the parent's subtree.
  node(holder, "d", 0);
  node(c, "e", -1);  // drawn before its parent
  EXPECT_EQ(began(), (std::vector<std::string>{"a", "d", "c", "e"}));
  holder->setLocalZOrder(-1);  // moves d, which only its parent's z places
  EXPECT_EQ(began(), (std::vector<std::string>{"a", "c", "e", "d"}));
  c->removeFromParent();  // e goes with it
  // No frame is stepped after the removal, so the autorelease pool still keeps c alive, and its
  // listener and e's come back with it. At z 10 it now passes a at 5.
  scene_->addChild(c, 10);
  EXPECT_EQ(began(), (std::vector<std::string>{"c", "e", "a", "d"}));

  // A listener that reorders during a dispatch: this touch keeps its order, the next one follows.
  auto* mover = touchListener("f", false, false);
  Node* f = Node::create();
  scene_->addChild(f, 20);
  // Takes the place of the callback from touchListener. f moves from z 20 to -20 while it is being
  // asked: it still comes first in this touch, then last in the next, behind holder at -1.
  mover->onTouchBegan = [&, f](Touch*, Event*) {
    log_.push_back("f.began");
    f->setLocalZOrder(-20);
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(mover, f);
  EXPECT_EQ(began(), (std::vector<std::string>{"f", "c", "e", "a", "d"}));
  EXPECT_EQ(began(), (std::vector<std::string>{"c", "e", "a", "d", "f"}));

  // A new scene: only its nodes take touches.
  Scene* next = Scene::create();
  // g gets its listener before its scene runs and is asked once the switch has taken place; the
  // nodes of the old scene, f included, are asked no more.
  node(next, "g", 0);
  Director::getInstance()->replaceScene(next);
  stepFrames(1);
  EXPECT_EQ(began(), std::vector<std::string>{"g"});
}

TEST_F(EventsTest, AListenerRemovedDuringATouchIsNotCalledAndOutlivesTheDispatch) {
  auto* front = Node::create();
  auto* back = Node::create();
  scene_->addChild(front, 1);
  scene_->addChild(back, 0);
  auto* remover = touchListener("front", false, false);
  auto* removed = touchListener("back", false, false);
  // front has z 1 and is asked first, when the list for this touch already holds back's listener.
  // The dispatcher must therefore notice the removal before the call and keep the object in memory
  // until the dispatch is over.
  remover->onTouchBegan = [&](Touch*, Event*) {
    log_.push_back("front.began");
    dispatcher()->removeEventListener(removed);  // its last reference: the snapshot still names it
    back->removeFromParent();
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(remover, front);
  dispatcher()->addEventListenerWithSceneGraphPriority(removed, back);
  stepFrames(1);  // the autorelease pool lets go: the dispatcher holds the only references
  tap();
  EXPECT_EQ(log_, std::vector<std::string>{"front.began"});
}

TEST_F(EventsTest, AClaimWhoseEndWasDroppedDoesNotCatchTheNextTouch) {
  bool claim = true;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) { return claim; };
  l->onTouchEnded = [this](Touch*, Event*) { log_.push_back("ended"); };
  dispatcher()->addEventListenerWithFixedPriority(l, 1);
  Touch touch;  // one Touch for every touch of finger 0, as the test driver keeps it
  touch.start(0, Vec2(10, 10));
  dispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, &touch);
  dispatcher()->setInputEnabled(false);  // a transition starts: the end is dropped
  dispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, &touch);
  dispatcher()->setInputEnabled(true);
  claim = false;
  // Same object and finger as the claimed touch whose end was dropped. If that claim were kept,
  // the end of this declined touch would match it and log ended.
  touch.start(0, Vec2(300, 10));
  dispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, &touch);
  dispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, &touch);
  EXPECT_TRUE(log_.empty()) << "the second touch was never claimed";
}

TEST_F(EventsTest, BackKeyGoesFrontMostFirstAndStopsWhenAsked) {
  EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);
  auto* screen = Node::create();
  auto* dialog = Node::create();
  scene_->addChild(screen);
  scene_->addChild(dialog, 123456);
  auto listen = [&](Node* node, const std::string& name, bool stop) {
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [this, name, stop](EventKeyboard::KeyCode code, Event* e) {
      log_.push_back(name + ":" + std::to_string(static_cast<int>(code)));
      if (stop) e->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  };
  listen(screen, "screen", false);
  listen(dialog, "dialog", true);
  dispatcher()->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, false);
  EXPECT_EQ(log_, std::vector<std::string>{"dialog:6"});
  dialog->removeFromParent();
  dispatcher()->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, true);  // pressed: no handler
  dispatcher()->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"dialog:6", "screen:6"}));
}

TEST_F(EventsTest, CustomListenersAddedOrRemovedDuringADispatch) {
  EventListenerCustom* second = nullptr;
  dispatcher()->addCustomEventListener("event_update_ui_shop", [&](EventCustom* e) {
    log_.push_back("first");
    dispatcher()->removeEventListener(second);
    // Added in mid-dispatch, so it waits for the next one. The nested event does run at once,
    // inside the outer dispatch, giving first, nested. In the second dispatch this line adds
    // another listener, which waits again: added is logged once, not twice.
    dispatcher()->addCustomEventListener("event_update_ui_shop", [&](EventCustom*) { log_.push_back("added"); });
    // A nested dispatch of another event is allowed.
    dispatcher()->dispatchCustomEvent("event_rate_on_significant");
  });
  second =
      dispatcher()->addCustomEventListener("event_update_ui_shop", [&](EventCustom*) { log_.push_back("second"); });
  dispatcher()->addCustomEventListener("event_rate_on_significant", [&](EventCustom*) { log_.push_back("nested"); });
  dispatcher()->dispatchCustomEvent("event_update_ui_shop");
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "nested"}));
  log_.clear();
  dispatcher()->removeCustomEventListeners("event_rate_on_significant");
  dispatcher()->dispatchCustomEvent("event_update_ui_shop");
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "added"}));

  // No running scene needed, and a listener that throws does not stop the others.
  Director::getInstance()->reset();
  log_.clear();
  // Throws an int, so a handler for std::exception alone would let it through; the dispatcher must
  // catch it whatever its type.
  dispatcher()->addCustomEventListener("event_vendo_item_balance_changed", [](EventCustom*) { throw 1; });
  dispatcher()->addCustomEventListener("event_vendo_item_balance_changed", [&](EventCustom*) { log_.push_back("ok"); });
  dispatcher()->dispatchCustomEvent("event_vendo_item_balance_changed");
  EXPECT_EQ(log_, std::vector<std::string>{"ok"});
}

TEST_F(EventsTest, AfterDrawEventFiresEveryFrame) {
  int frames = 0;
  // The frame stepped in SetUp came before this listener and is not counted, so three steps give
  // 3.
  dispatcher()->addCustomEventListener(EventDispatcher::EVENT_AFTER_DRAW, [&](EventCustom*) { ++frames; });
  stepFrames(3);
  EXPECT_EQ(frames, 3);
}

}  // namespace
