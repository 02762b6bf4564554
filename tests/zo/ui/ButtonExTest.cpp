/*
 * Drives a button through real touches and frames and checks its zoom, its grey disabled look, its
 * touch callbacks and its handling of children. What ties these together is an inner container:
 * the button hands its children to it, and the press zoom scales it rather than the button. The
 * zoom advances with frames, so a test has to step the driver between a touch and the check of its
 * effect. State set on the button is read back from the renderers or the container that it is
 * passed on to.
 */
#include "DialogFixture.hpp"

#include <zo/ui/DialogComponent.hpp>
#include <zo/ui/NodeUtils.hpp>
#include <zo/ui/Scale9SpriteWithHsv.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Label.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Touch.hpp>

namespace zo::detail {
namespace {

using ui::Dialog;
using ui::testing::DialogFixture;
using Journal = std::vector<std::string>;

class ButtonExTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The root has to be set before the plist is loaded, as its path is relative. The buttons are
    // created with PLIST names and find their images among the frames loaded here.
    driver_.setResourceRoot(std::string(ZO_SOURCE_DIR) + "/tests/zo/ui/assets/");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("test/ui.plist");
  }
  /// A 100 x 40 button at (240, 160) with only a normal image, zooming on press.
  ButtonEx* button() {
    auto* b = ButtonEx::create("btn_normal.png", "", "", engine::Widget::TextureResType::PLIST);
    b->setContentSize(engine::Size(100, 40));
    b->setPosition(240, 160);
    b->setPressedActionEnabled(true);
    scene_->addChild(b);
    return b;
  }
  // The zoom is read from the container, because that is the node it scales.
  float zoom(ButtonEx* b) { return b->getContainer()->getScale(); }
};

TEST_F(ButtonExTest, ThePressZoomScalesTheContainerChildrenAndHitArea) {
  ButtonEx* b = button();
  auto* badge = engine::Node::create();
  badge->setContentSize(engine::Size(10, 10));
  b->addChild(badge);
  driver_.step();
  // 52 lies between the two half widths: beyond 50 at rest, within 50 * 1.1 = 55 when zoomed. The
  // same point can thus tell the two states apart.
  const engine::Vec2 justOutside(240 + 52, 160);  // the half width is 50; zoomed, 55
  EXPECT_FALSE(b->hitTest(justOutside));

  driver_.touchBegan(engine::Vec2(240, 160));
  EXPECT_FLOAT_EQ(zoom(b), 1.0f) << "the zoom runs from the next frame";
  driver_.stepFor(0.05f);
  // The zoom starts one frame after the touch, so a step beyond the 0.05 seconds lets it reach its
  // end.
  driver_.step();
  EXPECT_FLOAT_EQ(zoom(b), 1.1f);
  EXPECT_FLOAT_EQ(badge->getParent()->getScale(), 1.1f) << "a child lives in the container";
  EXPECT_TRUE(b->hitTest(justOutside));

  driver_.touchEnded(engine::Vec2(240, 160));
  driver_.stepFor(0.05f);
  driver_.step();
  EXPECT_FLOAT_EQ(zoom(b), 1.0f);
  EXPECT_FALSE(b->hitTest(justOutside));

  driver_.touchBegan(engine::Vec2(240, 160));
  driver_.step(2);
  // The finger is still down and the zoom under way when the button is disabled; the scale must
  // still find its way back to 1 without a touch end.
  b->setEnabled(false);
  driver_.step(5);
  EXPECT_FLOAT_EQ(zoom(b), 1.0f) << "disabled mid-zoom";
  // Ends the touch begun above so that the driver is not left with a finger down.
  driver_.touchEnded(engine::Vec2(240, 160));
}

// Without a disabled image, the disabled state is shown by the normal renderer at saturation 0,
// and the disabled renderer stays hidden.
TEST_F(ButtonExTest, WithOnlyANormalImageADisabledButtonIsGrey) {
  ButtonEx* b = button();
  Scale9SpriteWithHsv* normal = b->getRendererNormal();
  EXPECT_FALSE(normal->isVisible());
  driver_.step();  // the drawing adapts the renderers to the texture loaded after the state was set
  struct Step {
    const char* name;
    std::function<void()> act;
    float saturation;
  };
  // The rows build on one another: the 0.5 set while disabled is kept aside, the renderer stays at
  // 0, and enabling the button brings the 0.5 out.
  const Step steps[] = {
      {"enabled", [] {}, 1.0f},
      {"disabled", [&] { b->setEnabled(false); }, 0.0f},
      {"a saturation set while disabled waits", [&] { b->setSaturation(0.5f); }, 0.0f},
      {"enabled again", [&] { b->setEnabled(true); }, 0.5f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(b->getRendererDisabled()->isVisible());
    EXPECT_FLOAT_EQ(normal->getSaturation(), step.saturation);
  }
  // The saturation also reaches the pressed renderer, though it was never shown here.
  EXPECT_FLOAT_EQ(b->getRendererClicked()->getSaturation(), 0.5f);

  // With an image of its own for the disabled state, the button swaps renderers instead of turning
  // grey.
  auto* own =
      ButtonEx::create("btn_normal.png", "btn_pressed.png", "btn_disabled.png", engine::Widget::TextureResType::PLIST);
  EXPECT_TRUE(own->isScale9Enabled());
  own->setEnabled(false);
  EXPECT_TRUE(own->getRendererDisabled()->isVisible());
  EXPECT_FALSE(own->getRendererNormal()->isVisible());
  own->pressedStateBrightness(0.25f);
  // A later setBrightness() goes to the pressed renderer too and replaces the 0.25 given to it
  // just before.
  own->setBrightness(0.1f);
  EXPECT_FLOAT_EQ(own->getRendererClicked()->getBrightness(), 0.1f);
  EXPECT_FLOAT_EQ(own->getRendererNormal()->getBrightness(), 0.1f);
}

TEST_F(ButtonExTest, TouchCallbacksReplaceOneAnotherAndGetTheTouch) {
  ButtonEx* b = button();
  Journal calls;
  b->setTouchBeganCallback([&](engine::Touch*, engine::Event*) { calls.push_back("began"); });
  // Takes the place of the began callback set above, which is why the tap leaves a single entry.
  b->setTouchEndedCallback([&](engine::Touch* touch, engine::Event* event) {
    calls.push_back(touch && event ? "ended with its touch" : "ended without");
  });
  driver_.tap(engine::Vec2(240, 160));
  EXPECT_EQ(calls, (Journal{"ended with its touch"}));

  calls.clear();
  b->setTouchMovedCallback([&](engine::Touch* touch, engine::Event*) {
    calls.push_back("moved by " + std::to_string(static_cast<int>(touch->getDelta().x)));
  });
  driver_.touchBegan(engine::Vec2(240, 160));
  // A move to the same point has a delta of 0 and calls nothing; the next one, from 240 to 245, is
  // reported as 5. The touch end is silent because the moved callback has replaced the ended one.
  driver_.touchMoved(engine::Vec2(240, 160));
  driver_.touchMoved(engine::Vec2(245, 160));
  driver_.touchEnded(engine::Vec2(245, 160));
  EXPECT_EQ(calls, (Journal{"moved by 5"})) << "a move of zero is ignored";

  driver_.clearLogs();
  // The began handler calls onTouchEnded() from within itself, which must be reported by an
  // assertion. The logs are cleared first so that the count covers this tap alone.
  b->setTouchBeganCallback([&](engine::Touch* touch, engine::Event* event) { b->onTouchEnded(touch, event); });
  driver_.tap(engine::Vec2(240, 160));
  EXPECT_EQ(driver_.assertionCount(), 1u) << "a handler inside another";
}

TEST_F(ButtonExTest, APressThatOpensADialogStillCompletesItsZoom) {
  ButtonEx* b = button();
  auto* d = dialog("opened");
  // Keeps the dialog alive until the matching release() at the end of the test.
  d->retain();
  b->addClickEventListener([&](engine::Ref*) { d->show(Dialog::TopLevel); });
  driver_.touchBegan(engine::Vec2(240, 160));
  driver_.stepFor(0.05f);
  driver_.step();
  // The touch end fires the click, which shows the dialog and pauses the button just as the zoom
  // has to run back to 1. The zoom runs on all the same, through a separate zoom node that carries
  // a DialogComponent under its default name.
  driver_.touchEnded(engine::Vec2(240, 160));
  EXPECT_TRUE(b->isPaused()) << "covered by the dialog";
  driver_.stepFor(0.05f);
  driver_.step();
  EXPECT_FLOAT_EQ(zoom(b), 1.0f);
  EXPECT_NE(b->getZoomNode()->getComponent(ui::DialogComponent::DefaultName), nullptr);
  d->release();
}

TEST_F(ButtonExTest, ChildrenLiveInTheContainer) {
  ButtonEx* b = button();
  auto* a = engine::Node::create();
  a->setName("a");
  auto* c = engine::Node::create();
  b->addChild(a, 3, "a");
  b->addChild(c, 1, 7);
  EXPECT_EQ(a->getParent(), b->getContainer());
  EXPECT_EQ(b->getChildrenCount(), 2u);
  EXPECT_EQ(b->getChildren().front(), c) << "ordered by z";
  EXPECT_EQ(b->getChildByName("a"), a);
  EXPECT_EQ(b->getChildByTag(7), c);
  Journal walked;
  doRecursively(b, [&](engine::Node* n) {
    // `c` has a tag but no name, so an empty name is written as "c". Children come before their
    // parent, and neither the container nor the renderers turn up in the walk.
    walked.push_back(n == b ? "button" : n->getName().empty() ? "c" : n->getName());
  });
  EXPECT_EQ(walked, (Journal{"c", "a", "button"}));
  b->reorderChild(a, -1);
  EXPECT_EQ(b->getChildren().front(), a);
  b->removeChild(c);
  EXPECT_EQ(b->getChildrenCount(), 1u);
  b->removeAllChildren();
  EXPECT_EQ(b->getChildrenCount(), 0u);
  // removeAllChildren() takes away the added children, while the title label, which also lives in
  // the container, has to stay.
  EXPECT_EQ(b->getTitleLabel()->getParent(), b->getContainer());

  b->setCascadeOpacityEnabled(true);
  EXPECT_TRUE(b->getContainer()->isCascadeOpacityEnabled());
  b->setZoomingDuration(0.2f);
  auto* copy = dynamic_cast<ButtonEx*>(b->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->getZoomingDuration(), 0.2f);
  EXPECT_EQ(copy->getDescription(), "zo::ButtonEx");

  engine::Touch touch;
  // The button is centred on (240, 160) and measures 100 x 40, so (290, 180) is its very corner
  // and still a hit, while x = 291 is one point outside.
  touch.start(0, engine::Vec2(240 + 50, 160 + 20));
  EXPECT_TRUE(ButtonEx::getDefaultHitTester()(&touch, b)) << "borders included";
  touch.start(0, engine::Vec2(240 + 51, 160));
  EXPECT_FALSE(ButtonEx::getDefaultHitTester()(&touch, b));
}

}  // namespace
}  // namespace zo::detail
