/*
 * Drives the dialog manager of the running scene through show, hide, push and pop, and checks the
 * order, nesting, pausing and lifetime that result. A request runs at once when the manager is
 * free; otherwise it waits in a queue that moves on as frames are stepped. Most checks therefore
 * depend on how many frames lie between a request and the expectation. Dialogs that a test still
 * reads after their did-hide are retained first, because leaving the stack can drop the last
 * reference.
 */
#include "DialogFixture.hpp"

#include <zo/ui/DialogComponent.hpp>
#include <zo/ui/DialogManager.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>
#include <zo/ui/TreeComponent.hpp>

#include <engine/DelayTime.hpp>
#include <engine/Node.hpp>
#include <engine/TransitionCrossFade.hpp>

#include <stdexcept>

namespace zo::ui {
namespace {

using testing::DialogFixture;
using testing::JournalDialog;
using Journal = std::vector<std::string>;

class DialogManagerTest : public DialogFixture {
 protected:
  // Asked anew on each call, so the result follows the instance that is current at that moment.
  IDialogManager& manager() { return *LegacyDialogManager::getInstance(); }
  // Gives access to the queue, the lock and the running node. A manager of another type makes the
  // reference cast throw, which fails the test.
  DialogManager& impl() { return dynamic_cast<DialogManager&>(manager()); }
};

TEST_F(DialogManagerTest, RequestsOfOneFrameRunOneAfterAnother) {
  struct Case {
    const char* name;
    std::function<void(JournalDialog* a, JournalDialog* b, engine::testing::Driver& driver)> act;
    Journal journal;
  };
  const Case cases[] = {
      {"A and B shown in one frame: B goes on top after A's did-show",
       [](JournalDialog* a, JournalDialog* b, auto& driver) {
         a->show(Dialog::TopLevel);
         b->show(Dialog::TopLevel);
         // The first frame brings A's did-show and starts B's push; the second brings B's
         // did-show.
         driver.step(2);
       },
       {"A will-show", "A did-show", "B will-show", "B did-show"}},
      {"A hidden under B waits for B's pop",
       [](JournalDialog* a, JournalDialog* b, auto& driver) {
         a->show(Dialog::TopLevel);
         b->show(Dialog::TopLevel);
         driver.step(2);
         // Only the top dialog can be popped. A's request stays queued through these three frames
         // and starts after B's did-hide.
         a->hide();
         driver.step(3);
         EXPECT_TRUE(a->isActive()) << "A's pop waits";
         b->hide();
         driver.step(3);
       },
       {"A will-show", "A did-show", "B will-show", "B did-show", "B will-hide", "B did-hide", "A will-hide",
        "A did-hide"}},
      {"B then A hidden in one frame",
       [](JournalDialog* a, JournalDialog* b, auto& driver) {
         a->show(Dialog::TopLevel);
         b->show(Dialog::TopLevel);
         driver.step(2);
         // B is on top, so its pop starts inside this call. A's pop starts in the frame of B's
         // did-hide and ends one frame later, hence two steps.
         b->hide();
         a->hide();
         driver.step(2);
       },
       {"A will-show", "A did-show", "B will-show", "B did-show", "B will-hide", "B did-hide", "A will-hide",
        "A did-hide"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    JournalDialog* a = dialog("A");
    JournalDialog* b = dialog("B");
    // The extra references keep both dialogs valid through cases that hide them, since act still
    // calls methods on them afterwards.
    a->retain();
    b->retain();
    c.act(a, b, driver_);
    EXPECT_EQ(journal_, c.journal);
    a->release();
    b->release();
    // The first case ends with A and B still shown. Popping from the top down empties the stack,
    // since a pop lower down would wait; the lines this adds to the journal are cleared when the
    // next case starts.
    while (Dialog* top = manager().getTopDialog()) {
      top->hide();
      driver_.step(2);
    }
  }
  EXPECT_EQ(JournalDialog::alive, 0);
}

// Levels count from 1 at the bottom. With A and B shown, levels 1 and 2 are valid, and both 0 and
// 3 throw.
TEST_F(DialogManagerTest, LevelsStackAndNesting) {
  JournalDialog* a = dialog("A");
  JournalDialog* b = dialog("B");
  EXPECT_EQ(manager().getTopDialog(), nullptr);
  // On an empty stack, asking for TopLevel gives null and does not throw, unlike a numbered level
  // out of range.
  EXPECT_EQ(manager().getDialog(Dialog::TopLevel), nullptr);
  a->show(Dialog::TopLevel);
  EXPECT_EQ(impl().getLevel(), 1u) << "A's push runs at once";
  b->show(Dialog::TopLevel);
  EXPECT_EQ(impl().getQueueSize(), 1u) << "B waits while A's transitions run";
  EXPECT_TRUE(impl().isLocked());
  driver_.step();
  EXPECT_EQ(manager().getLevel(), 2u);
  EXPECT_EQ(a->getDialogLevel(), 1u);
  EXPECT_EQ(b->getDialogLevel(), 2u);
  EXPECT_EQ(manager().getDialog(1), a);
  EXPECT_EQ(manager().getTopDialog(), b);
  // Containers nest: each new dialog's container becomes a child of the one below, so the whole
  // stack hangs from the first container.
  EXPECT_EQ(b->getContainer()->getParent(), a->getContainer());
  EXPECT_EQ(impl().getRunningNode(), b->getContainer());

  driver_.clearLogs();
  EXPECT_THROW(manager().getDialog(0), std::out_of_range);
  EXPECT_THROW(manager().getDialog(3), std::out_of_range);
  EXPECT_EQ(driver_.assertionCount(), 2u);

  // A push at a given level waits until the stack is one below it.
  JournalDialog* c = dialog("C");
  // With A and B shown the stack is at 2, so this request for level 2 stays queued. B's pop brings
  // the stack down to 1, and C then takes the level B had.
  c->show(2);
  driver_.step(2);
  EXPECT_FALSE(c->isActive());
  b->hide();
  driver_.step(3);
  EXPECT_TRUE(c->isActive());
  EXPECT_EQ(manager().getDialog(2), c);
}

// An empty pop and a null push each record one assertion and leave the queue untouched.
TEST_F(DialogManagerTest, NullAndDuplicateRequestsAreDropped) {
  driver_.clearLogs();
  manager().popDialog();
  manager().pushDialog(nullptr);
  EXPECT_EQ(impl().getQueueSize(), 0u);
  EXPECT_EQ(driver_.assertionCount(), 2u);

  JournalDialog* a = dialog("A");
  JournalDialog* b = dialog("B");
  a->show(Dialog::TopLevel);  // locks the manager until its did-show
  // This push goes straight to the manager and not through show(), with the plain node as b's
  // parent.
  engine::Node::create()->addChild(b);
  manager().pushDialog(b);
  // The same dialog is already queued, so the queue stays at one entry and b later takes up a
  // single level.
  manager().pushDialog(b);
  EXPECT_EQ(impl().getQueueSize(), 1u);
  driver_.step(3);
  EXPECT_EQ(manager().getLevel(), 2u);
}

// The checks follow show() without a frame between, because the pausing happens inside the push
// itself.
TEST_F(DialogManagerTest, APushPausesWhatItCoversExceptDialogComponentNodes) {
  auto* screen = engine::Node::create();
  scene_->addChild(screen);
  auto* busy = engine::Node::create();
  screen->addChild(busy);
  auto* pausedBefore = engine::Node::create();
  screen->addChild(pausedBefore);
  // Paused by hand before any dialog appears. It is resumed with the other nodes after the last
  // pop, so an earlier pause does not outlast a dialog.
  pausedBefore->pause();
  auto* part = engine::Node::create();
  screen->addProtectedChild(part);
  auto* marked = engine::Node::create();
  screen->addChild(marked);
  Journal seen;
  // A node carrying this component is left running. Its callbacks receive the dialog that covers
  // or uncovers it and can do their own pausing.
  marked->addComponent(DialogComponent::create()
                           ->setPauseCallback([&](Dialog* d) { seen.push_back("pause " + d->getName()); })
                           ->setResumeCallback([&](Dialog* d) { seen.push_back("resume " + d->getName()); }));
  auto* quiet = engine::Node::create();
  screen->addChild(quiet);
  quiet->addComponent(DialogComponent::create());

  JournalDialog* a = dialog("A");
  a->show(Dialog::TopLevel);
  for (engine::Node* n : {static_cast<engine::Node*>(scene_), screen, busy, pausedBefore}) EXPECT_TRUE(n->isPaused());
  EXPECT_FALSE(part->isPaused()) << "protected children are not walked";
  EXPECT_FALSE(marked->isPaused());
  EXPECT_FALSE(quiet->isPaused());
  EXPECT_FALSE(a->isPaused());
  EXPECT_EQ(seen, (Journal{"pause A"}));

  // A second dialog pauses only what lies under the first one's container.
  driver_.step();
  JournalDialog* b = dialog("B");
  b->show(Dialog::TopLevel);
  EXPECT_TRUE(a->isPaused());
  // The marked node lies outside A's container, so B's push does not notify it a second time.
  EXPECT_EQ(seen, (Journal{"pause A"}));
  driver_.step();
  // Popping B resumes what lies under A's container only; the screen stays paused until A goes as
  // well.
  b->hide();
  driver_.step();
  EXPECT_FALSE(a->isPaused());
  EXPECT_TRUE(screen->isPaused());

  a->hide();
  driver_.step();
  for (engine::Node* n : {static_cast<engine::Node*>(scene_), screen, busy, pausedBefore}) EXPECT_FALSE(n->isPaused());
  EXPECT_EQ(seen, (Journal{"pause A", "resume A"}));
}

// The frame counts bracket each delay: 0.1 s is still running after five frames and over after
// seven, and 0.2 s is still running after eleven and over after thirteen. The hiding delay also
// has to finish after the dialog itself was paused under B.
TEST_F(DialogManagerTest, TransitionsRunOnTheInnerNodeWhileTheDialogIsPaused) {
  JournalDialog* a = dialog("A");
  a->addShowingTransition(engine::DelayTime::create(0.1f));
  a->addHidingTransition(engine::DelayTime::create(0.2f));
  a->show(Dialog::TopLevel);
  driver_.step(5);
  EXPECT_FALSE(a->isActive());
  driver_.step(2);
  EXPECT_TRUE(a->isActive());
  JournalDialog* b = dialog("B");
  b->show(Dialog::TopLevel);
  driver_.step(7);  // a is paused under B
  b->hide();
  driver_.step(2);
  a->retain();
  a->hide();
  driver_.step(11);
  EXPECT_EQ(journal_.back(), "A will-hide");
  driver_.step(2);
  EXPECT_EQ(journal_.back(), "A did-hide");
  a->release();
}

// Nothing retains this dialog, so the pointer must not be used after the second step; only the
// flag and the instance count are read there. The callback still gets a live dialog, as its
// getName() call needs.
TEST_F(DialogManagerTest, AnUnreferencedDialogGoesRightAfterItsDidHide) {
  JournalDialog* a = dialog("A");
  bool ran = false;
  a->addDialogDidHideCallback([&](Dialog* self) { ran = self->getName() == "A"; }, 0);
  a->show(Dialog::TopLevel);
  driver_.step();
  a->hide();
  EXPECT_EQ(JournalDialog::alive, 1);
  driver_.step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(JournalDialog::alive, 0);
}

TEST_F(DialogManagerTest, AReplacedSceneTakesItsShownAndQueuedDialogsWithIt) {
  JournalDialog* shown = dialog("shown");
  shown->addDialogDidShowCallback([](Dialog*) {}, 0);
  shown->show(Dialog::TopLevel);
  driver_.step();
  JournalDialog* waiting = dialog("waiting");
  // The one-second transition keeps the manager busy, so the third dialog is still in the queue
  // when the scene is replaced. The test thus covers a shown, a half-shown and a queued dialog
  // together.
  waiting->addShowingTransition(engine::DelayTime::create(1));
  waiting->show(Dialog::TopLevel);
  JournalDialog* queued = dialog("queued");
  queued->show(Dialog::TopLevel);
  EXPECT_EQ(JournalDialog::alive, 3);

  auto* next = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(next);
  driver_.step(2);
  EXPECT_EQ(JournalDialog::alive, 0) << "the tree component's removal reset the manager";
  EXPECT_EQ(LegacyDialogManager::getInstance()->getLevel(), 0u) << "a new scene starts with no dialogs";
}

// During a cross-fade the dialog is attached to the scene that is coming in, so it survives the
// end of the fade. One assertion is recorded, yet the request is carried out.
TEST_F(DialogManagerTest, ADialogShownDuringATransitionGoesToTheIncomingScene) {
  auto* next = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(0.5f, next));
  driver_.step(2);
  ASSERT_TRUE(engine::Director::getInstance()->isInTransition());
  driver_.clearLogs();
  JournalDialog* a = dialog("A");
  bool didShow = false;
  a->addDialogDidShowCallback([&](Dialog*) { didShow = true; }, 0);
  a->show(Dialog::TopLevel);
  EXPECT_EQ(driver_.assertionCount(), 1u);
  EXPECT_EQ(a->getContainer()->getParent(), next);
  // One second outlasts the 0.5 s fade, so did-show has arrived by then.
  driver_.stepFor(1.0f);
  EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
  EXPECT_TRUE(didShow);
  EXPECT_EQ(LegacyDialogManager::getInstance()->getTopDialog(), a);
}

TEST_F(DialogManagerTest, ATreeComponentMakesAManagerForItsNodeAndResetsItWhenRemoved) {
  auto* node = engine::Node::create();
  auto* tree = TreeComponent::create();
  node->addComponent(tree);
  // This shared pointer keeps the manager alive after the component lets go of it, so its cleared
  // node can still be checked.
  auto manager = std::dynamic_pointer_cast<DialogManager>(tree->getManager());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getNode(), node);
  node->removeComponent(TreeComponent::Name);
  EXPECT_EQ(manager->getNode(), nullptr);
  EXPECT_EQ(tree->getManager(), nullptr);
}

}  // namespace
}  // namespace zo::ui
