/*
 * Drives real scenes and nodes frame by frame and compares what they did with exact sequences and
 * coordinates. Probe nodes write their life-cycle calls through the file-wide journal pointer into
 * the fixture's log_, so a test clears log_ after its preparation and then reads the lines of the
 * step it examines. Scene changes asked of the Director take effect in a later frame, which is why
 * stepFrames stands between such a request and the checks of its effect. The transform tests need
 * no running scene: they build loose nodes and check positions against numbers worked out by hand
 * or against a newly built copy of the tree.
 */
#include <engine/ActionManager.hpp>
#include <engine/CallFunc.hpp>
#include <engine/Component.hpp>
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>
#include <engine/MoveBy.hpp>
#include <engine/Node.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionCrossFade.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using namespace engine;

// Points at the current test's log_ from SetUp to TearDown and is null outside that span, so
// note() has to test it before writing.
std::vector<std::string>* journal = nullptr;

// Records its life-cycle calls.
class Probe : public Node {
 public:
  static Probe* create(const std::string& name) {
    return createWithInit<Probe>([&](Probe* p) {
      // The name is set before init() so that a line written from there on already carries it.
      p->setName(name);
      return p->init();
    });
  }
  void onEnter() override {
    // Each override writes its line before calling Node, so a parent's line comes ahead of those
    // its children write from inside the base call.
    note("enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("enterFinished");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    note("exitStart");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    note("exit");
    Node::onExit();
  }
  void pause() override {
    note("pause");
    Node::pause();
  }
  void resume() override {
    // The running flag is part of the line because Node::onEnter() reaches this override: the
    // expected logs show that the flag is already set when it does.
    note(isRunning() ? "resume(running)" : "resume(not running)");
    Node::resume();
  }
  // The body runs before Node's own destructor, so getName() still works here and a parent reports
  // its end before the children it releases.
  ~Probe() override { note("destroyed"); }

 private:
  void note(const std::string& what) {
    if (journal) journal->push_back(getName() + "." + what);
  }
};

class SceneGraphTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    journal = &log_;
    useStandardWindow();
  }
  void TearDown() override {
    // The base teardown comes first, while journal still points at the living log_, so a Probe
    // that dies during it can still write its line.
    KernelFixture::TearDown();
    journal = nullptr;
  }
  // Returns a scene that is already running. The one step is needed because runWithScene() only
  // files the request; without it, children added by the caller would not enter at once.
  Scene* runScene() {
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    return scene;
  }
  std::vector<std::string> log_;
};

std::vector<std::string> names(const std::vector<Node*>& nodes) {
  std::vector<std::string> out;
  for (auto* n : nodes) out.push_back(n->getName());
  return out;
}

TEST_F(SceneGraphTest, ChildrenAreOrderedByZThenArrival) {
  auto* parent = Node::create();
  auto add = [&](const char* name, int z) {
    auto* n = Node::create();
    n->setName(name);
    parent->addChild(n, z);
    return n;
  };
  add("a", 1);
  auto* b = add("b", 0);
  add("c", 1);
  add("d", -1);
  // Lower z comes first and equal z keeps the order of adding: d has -1, b has 0, then a and c
  // share 1, with a added earlier.
  EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"d", "b", "a", "c"}));
  b->setLocalZOrder(1);  // a z change is a new arrival
  EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"d", "a", "c", "b"}));
  EXPECT_EQ(parent->getChildByName("c")->getLocalZOrder(), 1);

  // A null or already parented child is refused with an assertion line.
  parent->addChild(nullptr);
  parent->addChild(b);
  // One line for the null and one for b, which still sits in parent; the count of four below shows
  // that neither call changed the list.
  EXPECT_EQ(LogCapture::assertionCount(), 2u);
  EXPECT_EQ(parent->getChildrenCount(), 4u);
}

TEST_F(SceneGraphTest, EnterAndExitRunTheVirtualResumeAndPauseAndReachProtectedChildren) {
  auto* scene = runScene();
  auto* box = Probe::create("box");
  box->addProtectedChild(Probe::create("part"));
  box->addChild(Probe::create("child"));
  scene->addChild(box);  // a running parent: the child enters at once
  // Two walks are visible. In the first, box enters, then its ordinary child, then the protected
  // part, and box resumes only after both of them. The second walk delivers enterFinished from the
  // top down in the same order of children.
  EXPECT_EQ(log_, (std::vector<std::string>{"box.enter", "child.enter", "child.resume(running)", "part.enter",
                                            "part.resume(running)", "box.resume(running)", "box.enterFinished",
                                            "child.enterFinished", "part.enterFinished"}));
  EXPECT_TRUE(box->getChildren().size() == 1 && box->getProtectedChildren().size() == 1);
  log_.clear();
  box->removeFromParent();
  stepFrames(1);  // the pool held the last reference
  // On the way out box pauses before its children exit, the reverse of entering, where it resumed
  // after them. At destruction the protected part goes before the ordinary child.
  EXPECT_EQ(log_, (std::vector<std::string>{"box.exitStart", "child.exitStart", "part.exitStart", "box.exit",
                                            "box.pause", "child.exit", "child.pause", "part.exit", "part.pause",
                                            "box.destroyed", "part.destroyed", "child.destroyed"}));
}

TEST_F(SceneGraphTest, PauseActsOnOneNodeOnlyAndDoesNotCount) {
  auto* scene = runScene();
  auto* parent = Node::create();
  auto* child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int parentTicks = 0, childTicks = 0;
  parent->schedule([&](float) { ++parentTicks; }, "tick");
  child->schedule([&](float) { ++childTicks; }, "tick");
  parent->pause();
  parent->pause();
  stepFrames(2);
  EXPECT_EQ(parentTicks, 0);
  // The child ticks in both frames although its parent is paused twice: pause() does not reach
  // down the tree.
  EXPECT_EQ(childTicks, 2);
  parent->resume();
  stepFrames(1);
  EXPECT_EQ(parentTicks, 1) << "one resume undoes two pauses";

  // Work started on a node that is not running waits for its enter.
  auto* later = Node::create();
  // The node has no parent yet, so without this reference the pool would destroy it during the two
  // frames below. It is given back once the scene owns the node.
  later->retain();
  int laterTicks = 0;
  later->schedule([&](float) { ++laterTicks; }, "tick");
  later->runAction(CallFunc::create([&] { ++laterTicks; }));
  stepFrames(2);
  EXPECT_EQ(laterTicks, 0);
  scene->addChild(later);
  later->release();
  stepFrames(1);
  // The single frame after entering brings one tick from the scheduled function and one from the
  // action; the two frames spent waiting are not made up for.
  EXPECT_EQ(laterTicks, 2);
}

TEST_F(SceneGraphTest, ComponentsFollowTheirOwner) {
  // Writes into the vector behind out without checking it, so out has to be set before the
  // component is added: onAdd() runs inside addComponent().
  struct Recorder : Component {
    std::vector<std::string>* out = nullptr;
    void onAdd() override { out->push_back(getName() + ".add"); }
    void onRemove() override { out->push_back(getName() + ".remove"); }
    void onEnter() override { out->push_back(getName() + ".enter"); }
    void onExit() override { out->push_back(getName() + ".exit"); }
  };
  auto* scene = runScene();
  auto* node = Node::create();
  auto* c = createWithInit<Recorder>([&](Recorder* r) {
    r->out = &log_;
    r->setName("_zo_x_tree_component_");
    return true;
  });
  EXPECT_TRUE(node->addComponent(c));
  EXPECT_FALSE(node->addComponent(c)) << "name taken";
  EXPECT_EQ(node->getComponent("_zo_x_tree_component_"), c);
  scene->addChild(node);
  node->removeFromParent();
  stepFrames(1);  // destroyed at the drain: its components are removed then
  // The add line comes first because the component joins while the node is still outside the
  // scene. Taking the node out gives only the exit line; the remove line waits for the node's
  // destruction.
  EXPECT_EQ(log_, (std::vector<std::string>{"_zo_x_tree_component_.add", "_zo_x_tree_component_.enter",
                                            "_zo_x_tree_component_.exit", "_zo_x_tree_component_.remove"}));
}

TEST_F(SceneGraphTest, TransformsAnchorsAndNormalizedPositions) {
  auto* parent = Node::create();
  parent->setContentSize(Size(200, 100));
  parent->setPosition(50, 50);
  auto* child = Node::create();
  child->setContentSize(Size(20, 10));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  child->setPositionNormalized(Vec2(0.5f, -0.7f));  // before parenting
  parent->addChild(child);
  // The fraction set without a parent is resolved on joining one: 0.5 * 200 = 100 and -0.7 * 100 =
  // -70. Values outside 0 to 1 are not clamped.
  EXPECT_EQ(child->getPosition(), Vec2(100, -70));
  parent->setContentSize(Size(400, 100));
  EXPECT_EQ(child->getPosition(), Vec2(200, -70)) << "resolved against the current parent size";
  // The anchor lies at (10, 5) inside the 20 by 10 content, so the lower left corner is (200 - 10,
  // -70 - 5). Adding the parent's position (50, 50) gives the world point (240, -25) below.
  EXPECT_EQ(child->getBoundingBox(), Rect(190, -75, 20, 10));
  EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(240, -25));
  EXPECT_EQ(child->convertToNodeSpace(Vec2(240, -25)), Vec2(0, 0));
  child->setScale(2);
  // Doubled to 40 by 20, the box reaches 20 and 10 to each side of the anchor at (200, -70), hence
  // the corner (180, -80).
  EXPECT_EQ(child->getBoundingBox(), Rect(180, -80, 40, 20)) << "scale about the anchor";
  child->setRotation(90);
  // This point is 10 units right of the anchor, 20 after scaling. A quarter turn clockwise makes
  // that 20 units down from the anchor's world position (250, -20), which gives (250, -40). The
  // turn goes through floating-point trigonometry, so the checks allow a small tolerance.
  const Vec2 p = child->convertToWorldSpace(Vec2(20, 5));  // right middle of the content
  EXPECT_NEAR(p.x, 250, 1e-3);
  EXPECT_NEAR(p.y, -40, 1e-3) << "clockwise: right of the anchor turns to below it";
  child->setPosition(1, 2);
  // A plain setPosition() ends the placement by fraction, so later size changes of the parent no
  // longer move the child.
  EXPECT_FALSE(child->isUsingNormalizedPosition());

  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(128);
  child->setOpacity(128);
  // Half opacity under half opacity: 128 * 128 / 255 is about 64.25. The child's own value stays
  // 128, only the displayed one is reduced.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

// A chain like `leaf`'s, built anew from the same properties: its transforms have never been
// computed, so it is the reference for a cached one.
Node* freshChain(const Node* leaf) {
  Node* copy = Node::create();
  // A fraction is copied as a fraction, so the copy has to resolve it against its own parent's
  // size instead of taking over a position the original may have cached.
  if (leaf->isUsingNormalizedPosition()) {
    copy->setPositionNormalized(leaf->getPositionNormalized());
  } else {
    copy->setPosition(leaf->getPosition());
  }
  copy->setAnchorPoint(leaf->getAnchorPoint());
  copy->setContentSize(leaf->getContentSize());
  copy->setScale(leaf->getScaleX(), leaf->getScaleY());
  copy->setRotation(leaf->getRotation());
  copy->setIgnoreAnchorPointForPosition(leaf->isIgnoreAnchorPointForPosition());
  // The recursion returns a parent copy with all its properties set before this child joins it. A
  // protected child becomes an ordinary one in the copy, which must make no difference to its
  // transform. Only the pool owns the topmost copy, so no frame may be stepped while the chain is
  // in use.
  if (leaf->getParent()) freshChain(leaf->getParent())->addChild(copy);
  return copy;
}

// Compares the three views of a transform: node to world, world to node, and the box in the
// parent's space. Equality is exact because both sides start from the same properties. The probe
// point has unequal coordinates so that swapped axes would show.
void expectCurrentTransforms(const Node* leaf, const std::string& after) {
  const Node* fresh = freshChain(leaf);
  const Vec2 probe(3, 7);
  EXPECT_EQ(leaf->convertToWorldSpace(probe), fresh->convertToWorldSpace(probe)) << "after " << after;
  EXPECT_EQ(leaf->convertToNodeSpace(probe), fresh->convertToNodeSpace(probe)) << "after " << after;
  EXPECT_EQ(leaf->getBoundingBox(), fresh->getBoundingBox()) << "after " << after;
}

TEST_F(SceneGraphTest, CachedTransformsFollowEveryChangeOfTheNodeItsAncestorsAndItsParent) {
  Node* root = Node::create();
  Node* middle = Node::create();
  Node* leaf = Node::create();
  Node* other = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  root->addProtectedChild(other);
  root->setPosition(10, 20);
  middle->setContentSize(Size(100, 50));
  middle->setAnchorPoint(Vec2(0.5f, 0.5f));
  middle->setPosition(40, 30);
  leaf->setContentSize(Size(8, 6));
  leaf->setPosition(5, 5);
  other->setPosition(-30, 200);
  other->setRotation(30);
  // The entries run in this order on one tree, each starting from what the earlier ones left
  // behind. So the size change to 200 by 40 meets a leaf already placed by the fraction (0.25,
  // 0.75) and moves it to (50, 30). Inserting or reordering entries changes what the later ones
  // test.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the root moved", [&] { root->setPosition(-7, 13); }},
      {"the root scaled", [&] { root->setScale(1.5f, 0.5f); }},
      {"the root turned", [&] { root->setRotation(45); }},
      {"the middle's anchor", [&] { middle->setAnchorPoint(Vec2(0, 1)); }},
      {"the middle's size under its anchor", [&] { middle->setContentSize(Size(60, 80)); }},
      {"the middle ignoring its anchor", [&] { middle->setIgnoreAnchorPointForPosition(true); }},
      {"the leaf placed by fraction", [&] { leaf->setPositionNormalized(Vec2(0.25f, 0.75f)); }},
      {"the middle's size under a fraction", [&] { middle->setContentSize(Size(200, 40)); }},
      {"the leaf moved by x", [&] { leaf->setPositionX(9); }},
      {"the leaf scaled by y", [&] { leaf->setScaleY(3); }},
      {"a reparent",
       [&] {
         // The extra reference carries the leaf over the moment when neither parent owns it.
         leaf->retain();
         leaf->removeFromParent();
         other->addChild(leaf);
         leaf->release();
       }},
      {"the new parent's parent moved", [&] { root->setPosition(100, 0); }},
      {"a removal",
       [&] {
         leaf->retain();
         leaf->removeFromParent();
         // Hands the reference taken above to the pool instead of dropping it, because the
         // parentless leaf is still queried afterwards and added again by the next entry.
         leaf->autorelease();
       }},
      {"an addition", [&] { middle->addChild(leaf); }},
  };
  for (const auto& [what, change] : changes) {
    // This query matters for more than its checks: had the leaf not been asked before the change,
    // the later query would compute everything for the first time and a stale cache would stay
    // hidden.
    expectCurrentTransforms(leaf, std::string("the query before ") + what);  // caches filled
    change();
    expectCurrentTransforms(leaf, what);
  }
}

TEST_F(SceneGraphTest, AHitTestInTheFrameOfAMoveSeesTheMovedAncestor) {
  Scene* scene = runScene();
  Node* board = Node::create();
  Node* tile = Node::create();
  tile->setContentSize(Size(20, 20));
  board->addChild(tile);
  scene->addChild(board);
  // Turns the world point into the tile's own space and tests it against the 20 by 20 content, so
  // the answer depends on the board's position as well.
  auto hit = [&](Vec2 world) {
    return Rect(Vec2::ZERO, tile->getContentSize()).containsPoint(tile->convertToNodeSpace(world));
  };
  ASSERT_TRUE(hit(Vec2(10, 10)));  // the transforms are cached from here on
  board->runAction(MoveBy::create(1.0f / 60, Vec2(100, 0)));
  std::vector<bool> seen;  // the update runs after the actions of its frame
  scene->schedule([&](float) { seen = {hit(Vec2(10, 10)), hit(Vec2(110, 10))}; }, "probe");
  stepFrames(2);
  // seen is overwritten in each frame, so this is the last one's answer. With the board 100 to the
  // right, world x 10 becomes -90 in the tile and misses, while 110 becomes 10 and hits.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(SceneGraphTest, ReplaceWithoutTransitionAtTheNextStepFive) {
  auto* first = Scene::create();
  first->addChild(Probe::create("first"));
  Director::getInstance()->runWithScene(first);
  EXPECT_TRUE(log_.empty()) << "never inside runWithScene";
  stepFrames(1);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
  log_.clear();
  auto* second = Scene::create();
  second->addChild(Probe::create("second"));
  Director::getInstance()->replaceScene(second);
  stepFrames(1);
  // The old scene leaves first: what it pushed on exit-undo stacks comes off before the new one pushes.
  EXPECT_EQ(log_, (std::vector<std::string>{"first.exitStart", "first.exit", "first.pause", "first.destroyed",
                                            "second.enter", "second.resume(running)", "second.enterFinished"}));
}

TEST_F(SceneGraphTest, CrossFadeExitsTheOutgoingSceneBeforeTheIncomingOneFinishes) {
  auto* first = Scene::create();
  first->addChild(Probe::create("out"));
  Director::getInstance()->runWithScene(first);
  stepFrames(1);
  log_.clear();
  auto* second = Scene::create();
  second->addChild(Probe::create("in"));
  auto* fade = TransitionCrossFade::create(0.1f, second);
  Director::getInstance()->replaceScene(fade);
  int customs = 0;
  Director::getInstance()->getEventDispatcher()->addCustomEventListener("event_x", [&](EventCustom*) { ++customs; });
  stepFrames(1);
  // One frame into the fade both scenes are halfway: the new one has entered without
  // enterFinished, and the old one has begun to leave but not exited.
  EXPECT_EQ(log_, (std::vector<std::string>{"in.enter", "in.resume(running)", "out.exitStart"}));
  EXPECT_TRUE(Director::getInstance()->isInTransition());
  // The transition is itself the running scene until it ends; only then does second take its
  // place.
  EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isInputEnabled());
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_x");
  EXPECT_EQ(customs, 1) << "custom events are delivered during a fade";
  log_.clear();
  int frames = 0;
  // The bound of 20 keeps a fade that never ends from hanging the test.
  while (Director::getInstance()->isInTransition() && frames < 20) {
    stepFrames(1);
    ++frames;
  }
  // 0.1 s at 60 frames per second is six frames; the seventh allows for a float sum that falls
  // just short.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  EXPECT_EQ(log_, (std::vector<std::string>{"out.exit", "out.pause", "out.destroyed", "in.enterFinished"}));
  EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isInputEnabled());
}

TEST_F(SceneGraphTest, ReplaceDuringAFadeEndsItFirst) {
  Director::getInstance()->runWithScene(Scene::create());
  stepFrames(1);
  auto* middle = Scene::create();
  middle->addChild(Probe::create("middle"));
  Director::getInstance()->replaceScene(TransitionCrossFade::create(0.5f, middle));
  stepFrames(2);
  log_.clear();
  auto* last = Scene::create();
  Director::getInstance()->replaceScene(TransitionCrossFade::create(0.5f, last));
  stepFrames(1);
  // The first fade, only two frames old, is completed before the new one begins: middle gets its
  // enterFinished and then at once, as the outgoing scene, its exitStart.
  EXPECT_EQ(log_.front(), "middle.enterFinished");
  EXPECT_EQ(log_.back(), "middle.exitStart");
  // The fade of 0.5 s needs about 30 frames, so 40 see it through to the destruction of middle.
  stepFrames(40);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), last);
  EXPECT_EQ(log_.back(), "middle.destroyed");
}

TEST_F(SceneGraphTest, EndExitsTheSceneAndStopsTheLoop) {
  auto* scene = Scene::create();
  scene->addChild(Probe::create("s"));
  Director::getInstance()->runWithScene(scene);
  stepFrames(1);
  log_.clear();
  Director::getInstance()->end();
  // end() is carried out by this step. The scene is destroyed in it too, so the local pointer must
  // not be used afterwards.
  stepFrames(1);
  EXPECT_TRUE(Director::getInstance()->isEnded());
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_EQ(log_.back(), "s.destroyed");
}

}  // namespace
