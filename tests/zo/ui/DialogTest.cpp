/*
 * Checks a single dialog's own rules: which requests it accepts in each state, how its callbacks
 * are ordered, when a tap outside closes it, and where its container comes from. An accepted show
 * or hide begins inside the call when the manager is free, and its did-show or did-hide follows
 * with a later frame. The tests therefore check the state both before and after stepping.
 */
#include "DialogFixture.hpp"

#include <zo/ui/DialogManager.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/MoveBy.hpp>

#include <functional>

namespace zo::ui {
namespace {

using testing::DialogFixture;
using testing::JournalDialog;
using Journal = std::vector<std::string>;

class DialogTest : public DialogFixture {};

// Two flags describe the state: active lasts from did-show until the pop starts, and locked lasts
// from an accepted request until it completes. A hide that waits under another dialog leaves both
// true. The steps form one sequence, each starting from the state the previous one left, so their
// order matters.
TEST_F(DialogTest, StatesAndRefusedRequests) {
  auto* d = dialog("A");
  struct Step {
    const char* name;
    std::function<void()> act;
    bool active;
    bool locked;
    const char* warning;  // a refusal expected from the act, or null
  };
  JournalDialog* cover = dialog("B");
  cover->retain();
  const Step steps[] = {
      {"idle: hide is refused", [&] { d->hide(); }, false, false, "attempted to hide an inactive dialog"},
      {"show is accepted", [&] { d->show(Dialog::TopLevel); }, false, true, nullptr},
      {"showing: show is refused", [&] { d->show(Dialog::TopLevel); }, false, true,
       "attempted to show a locked dialog"},
      {"showing: hide is refused", [&] { d->hide(); }, false, true, "attempted to hide an inactive dialog"},
      {"did-show comes with the next frame", [&] { driver_.step(); }, true, false, nullptr},
      {"shown: show is refused", [&] { d->show(Dialog::TopLevel); }, true, false, "attempted to show an active dialog"},
      {"hide is accepted and its pop starts at once", [&] { d->hide(); }, false, true, nullptr},
      {"hiding: hide is refused", [&] { d->hide(); }, false, true, "attempted to hide an inactive dialog"},
      {"hiding: show is refused", [&] { d->show(Dialog::TopLevel); }, false, true, "attempted to show a locked dialog"},
      {"did-hide comes with the next frame", [&] { driver_.step(); }, false, false, nullptr},
      {"idle again: show is accepted", [&] { d->show(Dialog::TopLevel); }, false, true, nullptr},
      {"shown again, with another dialog on top",
       [&] {
         // The first frame completes A's second show, so B's push runs at once; the next frame
         // completes it.
         driver_.step();
         cover->show(Dialog::TopLevel);
         driver_.step();
       },
       true, false, nullptr},
      {"a hide under the other dialog waits", [&] { d->hide(); }, true, true, nullptr},
      {"hide requested: hide is refused", [&] { d->hide(); }, true, true, "attempted to hide a locked dialog"},
      {"hide requested: show is refused", [&] { d->show(Dialog::TopLevel); }, true, true,
       "attempted to show an active dialog"},
      {"the pop runs once the other dialog is gone",
       [&] {
         // The first frame ends B's hide and starts A's waiting pop, and the second brings A's
         // did-hide.
         cover->hide();
         driver_.step(2);
       },
       false, false, nullptr},
  };
  d->retain();  // shown again after its did-hide
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // Clearing both logs before each act ties the counts below to that act alone.
    log_.clear();
    driver_.clearLogs();
    step.act();
    EXPECT_EQ(d->isActive(), step.active);
    EXPECT_EQ(d->isLocked(), step.locked);
    if (step.warning) {
      // A refusal leaves exactly one warning and one assertion, and changes neither flag.
      EXPECT_EQ(log_.count(step.warning, core::LogLevel::Warn), 1u);
      EXPECT_EQ(driver_.assertionCount(), 1u);
    } else {
      EXPECT_EQ(driver_.assertionCount(), 0u);
    }
  }
  // Refused requests leave no line: the twelve entries are two full rounds of A and one of B.
  EXPECT_EQ(journal_, (Journal{"A will-show", "A did-show", "A will-hide", "A did-hide", "A will-show", "A did-show",
                               "B will-show", "B did-show", "B will-hide", "B did-hide", "A will-hide", "A did-hide"}));
  d->release();
  cover->release();
}

TEST_F(DialogTest, CallbacksRunByPriorityOverASnapshotAndNeverInsideTheRequest) {
  auto* d = dialog("A");
  Journal calls;
  // Lower priorities run first, and equal ones keep the order in which they were added. The list
  // is fixed when the run starts, so the callback added with -10 is skipped this time even though
  // it would sort to the front.
  d->addDialogWillShowCallback([&](Dialog*) { calls.push_back("5 first"); }, 5)
      ->addDialogWillShowCallback([&](Dialog*) { calls.push_back("-1"); }, -1)
      ->addDialogWillShowCallback(
          [&](Dialog* self) {
            calls.push_back("5 second");
            self->addDialogWillShowCallback([&](Dialog*) { calls.push_back("added"); }, -10);
          },
          5)
      ->addDialogDidShowCallback([&](Dialog*) { calls.push_back("did-show"); }, 0);
  // A hide asked from a will-show callback is refused: the dialog ends shown.
  d->addDialogWillShowCallback([&](Dialog* self) { self->hide(); }, 9);
  d->show(Dialog::TopLevel);
  // The did-show callback is also absent here, because it comes with the next frame and not inside
  // show().
  EXPECT_EQ(calls, (Journal{"-1", "5 first", "5 second"})) << "the added callback waits for the next run";
  driver_.step();
  EXPECT_TRUE(d->isActive());
  EXPECT_EQ(log_.count("attempted to hide an inactive dialog"), 1u);
  EXPECT_EQ(calls.back(), "did-show");

  d->retain();
  d->hide();
  driver_.step();
  calls.clear();
  d->show(Dialog::TopLevel);
  // The callback added in the first run now leads with -10. This run adds another one, which again
  // has to wait for the next show.
  EXPECT_EQ(calls, (Journal{"added", "-1", "5 first", "5 second"}));
  driver_.step();
  d->release();
}

TEST_F(DialogTest, AClickOutsideTheContentHidesUnlessTouchesOutsideAreIgnored) {
  struct Case {
    const char* name;
    engine::Vec2 at;
    bool ignoreOutside;
    bool hides;
  };
  // The dialog spans 240 - 150 = 90 to 240 + 150 = 390 across and 160 - 100 = 60 to 160 + 100 =
  // 260 up. The point (390, 260) is its very corner and counts as inside.
  const Case cases[] = {
      {"inside", {240, 160}, false, false},
      {"on the border", {390, 260}, false, false},
      {"outside", {20, 20}, false, true},
      {"outside, ignored", {20, 20}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* d = dialog(c.name);
    d->setTouchEnabled(true);
    d->setPosition(240, 160);  // 90..390 x 60..260
    d->setIgnoreTouchOutside(c.ignoreOutside);
    d->retain();
    d->show(Dialog::TopLevel);
    driver_.step();
    driver_.tap(c.at);
    // A closing tap ends the active state at once, while the parent is dropped with the following
    // frame.
    EXPECT_EQ(d->isActive(), !c.hides);
    driver_.step();
    EXPECT_EQ(d->getParent() == nullptr, c.hides);
    // Dialogs that stayed open are hidden by hand, so the next case starts with an empty stack.
    if (!c.hides) {
      d->hide();
      driver_.step();
    }
    d->release();
  }
}

TEST_F(DialogTest, AContainerIsMadeOnlyForADialogWithoutAParent) {
  auto* loose = dialog("loose");
  loose->show(Dialog::TopLevel);
  engine::Node* made = loose->getContainer();
  ASSERT_NE(made, nullptr);
  // A container made by show() takes the size of the whole window, not the 300 x 200 of the
  // dialog.
  EXPECT_EQ(made->getContentSize(), engine::Size(480, 320));
  EXPECT_EQ(made->getParent(), scene_);
  EXPECT_EQ(made->getLocalZOrder(), Dialog::ContainerLocalZOrder);
  driver_.step();

  auto* own = engine::Node::create();
  auto* parented = dialog("parented");
  own->addChild(parented);
  // The existing parent is used as the container, although it was in no scene before this call;
  // the push attaches it.
  parented->show(Dialog::TopLevel);
  driver_.step();
  EXPECT_EQ(parented->getContainer(), own);
  EXPECT_EQ(own->getParent(), made) << "the second dialog's container nests in the first's";
}

}  // namespace
}  // namespace zo::ui
