/*
 * Checks ready-made show and hide effects by reading positions, scale and opacity at their start
 * and end. Each effect is added to a dialog once and then has to work on every later show and
 * hide. The dialog counts as shown or hidden only after its transitions end, so the tests step
 * past each duration before checking its state.
 */
#include "DialogFixture.hpp"

#include <zo/ui/DialogTransitions.hpp>

#include <climits>

#include <engine/DelayTime.hpp>
#include <engine/Sprite.hpp>

namespace zo {
namespace {

using ui::Dialog;
using ui::testing::DialogFixture;

class DialogTransitionsTest : public DialogFixture {};

TEST_F(DialogTransitionsTest, AHorizontalTransitionSlidesInFromTheLeftEachTimeAndOutToTheRight) {
  auto* d = dialog("sliding");
  d->retain();
  addHorizontalTransition(d, 0.5f, 0.3f);
  // The first round leaves the dialog at x = 720, so the second shows that each show puts it back
  // at the start on the left.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    d->show(Dialog::TopLevel);
    // The resting place is the window's centre, x = 240. One window width of 480 to the left gives
    // -240, and one to the right gives the 720 expected after the hide.
    EXPECT_EQ(d->getPosition(), engine::Vec2(-240, 160)) << "half a window left of the screen";
    EXPECT_FALSE(d->isActive());
    driver_.stepFor(0.5f);
    driver_.step();
    EXPECT_TRUE(d->isActive());
    EXPECT_NEAR(d->getPositionX(), 240, 1e-3);
    d->hide();
    driver_.stepFor(0.5f);
    driver_.step();
    EXPECT_FALSE(d->isLocked());
    EXPECT_NEAR(d->getPositionX(), 720, 1e-3);
  }
  d->release();
}

TEST_F(DialogTransitionsTest, ABlurredBackdropFadesInBehindTheDialogAndOutWithIt) {
  auto* d = dialog("blurred");
  d->retain();
  addBlurBackground(d, 0.25f, 0.5f, 2);
  // The dialog's own hide lasts 0.5 s against 0.25 s for the backdrop's fade, so the backdrop is
  // gone while the dialog is still locked.
  d->addHidingTransition(engine::DelayTime::create(0.5f));
  d->show(Dialog::TopLevel);
  engine::Node* backdrop = d->getContainer()->getChildByName(kBlurredBackgroundName);
  ASSERT_NE(dynamic_cast<engine::Sprite*>(backdrop), nullptr);
  // The lowest possible order keeps the backdrop behind every sibling with a higher one, the
  // dialog included.
  EXPECT_EQ(backdrop->getLocalZOrder(), INT_MIN);
  EXPECT_FLOAT_EQ(backdrop->getScale(), 2.0f) << "the half-size capture covers the window";
  EXPECT_EQ(backdrop->getPosition(), engine::Vec2(240, 160));
  EXPECT_EQ(backdrop->getOpacity(), 0);
  driver_.stepFor(0.25f);
  driver_.step();
  EXPECT_EQ(backdrop->getOpacity(), 255);

  // Keeps the backdrop valid after its removal, so its missing parent can be checked.
  backdrop->retain();
  d->hide();
  driver_.stepFor(0.25f);
  driver_.step();
  EXPECT_EQ(backdrop->getParent(), nullptr) << "faded out and removed while the dialog still hides";
  EXPECT_TRUE(d->isLocked());
  backdrop->release();
  driver_.stepFor(0.5f);
  EXPECT_FALSE(d->isLocked());

  // A backdrop gone by the will-hide: an assertion line, nothing else.
  d->show(Dialog::TopLevel);
  driver_.step();
  d->getContainer()->removeChildByName(kBlurredBackgroundName);
  driver_.clearLogs();
  d->hide();
  EXPECT_EQ(driver_.assertionCount(), 1u);
  driver_.stepFor(0.6f);
  EXPECT_FALSE(d->isLocked());

  // A capture too small to make: no backdrop.
  auto* tiny = dialog("tiny");
  // A scale of 0.001 turns 480 x 320 into 0.48 x 0.32, less than one pixel each way.
  addBlurBackground(tiny, 0.25f, 0.001f, 2);
  tiny->show(Dialog::TopLevel);
  EXPECT_EQ(tiny->getContainer()->getChildByName(kBlurredBackgroundName), nullptr);
  driver_.step();
  d->release();
}

}  // namespace
}  // namespace zo
