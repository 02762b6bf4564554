/*
 * Drives the engine's widgets with synthetic touches and frame steps, then checks the events,
 * sizes and child nodes that result. The fixture keeps one running scene and one touch object.
 * Touches go through the director's event dispatcher rather than straight to a widget, so hit
 * testing and ancestor visibility take part in each result. A touch sequence has to open with
 * BEGAN, because the later phases only move the point that BEGAN started.
 */
#include <engine/Button.hpp>
#include <engine/ControlButton.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EditBox.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/GLView.hpp>
#include <engine/Label.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>
#include <engine/Touch.hpp>
#include <engine/Widget.hpp>

#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using namespace engine;

class WidgetsTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    useStandardWindow();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
  }
  // The one Touch object, with id 0, serves every phase. BEGAN restarts it at the new point, and
  // other phases only update it, so the start point survives until the release. This models a
  // single finger; overlapping presses would need a second Touch.
  void touch(EventTouch::EventCode code, const Vec2& at) {
    if (code == EventTouch::EventCode::BEGAN) {
      touch_.start(0, at);
    } else {
      touch_.setTouchInfo(0, at);
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouch(code, &touch_);
  }
  // Press and release fall on the same point with no MOVED and no frame between them, so a widget
  // hit by the first is still hit by the second.
  void tap(const Vec2& at) {
    touch(EventTouch::EventCode::BEGAN, at);
    touch(EventTouch::EventCode::ENDED, at);
  }
  Scene* scene_ = nullptr;
  Touch touch_;
};

TEST_F(WidgetsTest, WidgetTouchPhasesAndVisibilityOfAncestors) {
  auto* holder = Node::create();
  scene_->addChild(holder);
  auto* w = Widget::create();
  w->setContentSize(Size(100, 50));
  w->setPosition(100, 100);  // anchored at its middle: 50..150 x 75..125
  w->setTouchEnabled(true);
  holder->addChild(w);
  std::vector<std::string> events;
  // Phases are logged as numbers and the click as a word in one vector, so the order between the
  // two listeners is checked too. A tap inside yields 0 for the press, 2 for the release, then the
  // click.
  w->addTouchEventListener(
      [&](Ref*, Widget::TouchEventType t) { events.push_back(std::to_string(static_cast<int>(t))); });
  w->addClickEventListener([&](Ref*) { events.push_back("click"); });
  tap(Vec2(60, 80));
  EXPECT_EQ(events, (std::vector<std::string>{"0", "2", "click"}));
  events.clear();
  touch(EventTouch::EventCode::BEGAN, Vec2(60, 80));
  // The point is outside 50..150 x 75..125, so the highlight goes while the finger is still down.
  // The widget keeps receiving the touch it began with, hence the 1 before the final 3.
  touch(EventTouch::EventCode::MOVED, Vec2(300, 300));
  EXPECT_FALSE(w->isHighlighted());
  touch(EventTouch::EventCode::ENDED, Vec2(300, 300));
  EXPECT_EQ(events, (std::vector<std::string>{"0", "1", "3"})) << "released outside: cancelled, no click";
  EXPECT_EQ(w->getTouchEndPosition(), Vec2(300, 300));
  events.clear();
  holder->setVisible(false);
  tap(Vec2(60, 80));
  EXPECT_TRUE(events.empty()) << "an invisible ancestor hides the widget";
  // The ancestor is shown again first, so that the empty log below can only come from the widget
  // being disabled.
  holder->setVisible(true);
  w->setEnabled(false);
  EXPECT_FALSE(w->isBright());
  tap(Vec2(60, 80));
  EXPECT_TRUE(events.empty());
}

TEST_F(WidgetsTest, PercentLayoutFollowsTheParentSize) {
  auto* parent = Widget::create();
  parent->setContentSize(Size(200, 100));
  auto* child = Widget::create();
  child->setPositionType(Widget::PositionType::PERCENT);
  child->setPositionPercent(Vec2(0.5f, 0.5f));
  child->setSizeType(Widget::SizeType::PERCENT);
  child->setSizePercent(Vec2(1, 1));
  // With the flag off the widget takes the size assigned to it, here the percent size, instead of
  // adapting to its own content.
  child->ignoreContentAdaptWithSize(false);
  parent->addProtectedChild(child);
  scene_->addChild(parent);
  // Half of 200 x 100 gives (100, 50), and the full percent size gives 200 x 100. No frame is
  // stepped in this test: the layout must be current as soon as the parent is attached or resized.
  EXPECT_EQ(child->getPosition(), Vec2(100, 50));
  EXPECT_EQ(child->getContentSize(), Size(200, 100));
  parent->setContentSize(Size(300, 60));
  EXPECT_EQ(child->getPosition(), Vec2(150, 30));
  EXPECT_EQ(child->getContentSize(), Size(300, 60));
}

TEST_F(WidgetsTest, ButtonPressZoomsAndScale9KeepsTheOldAdaptFlag) {
  auto* b = Button::create();
  EXPECT_TRUE(b->isTouchEnabled());
  EXPECT_TRUE(b->isIgnoreContentAdaptWithSize());
  b->setScale9Enabled(true);
  EXPECT_FALSE(b->isIgnoreContentAdaptWithSize());
  b->setScale9Enabled(false);
  EXPECT_TRUE(b->isIgnoreContentAdaptWithSize()) << "the old value comes back";
  b->setScale9Enabled(true);
  // The size is set while scale-9 is on and the adapt flag therefore off, so 120 x 40 holds
  // instead of giving way to the content's size.
  b->setContentSize(Size(120, 40));
  b->setPosition(240, 160);
  b->setPressedActionEnabled(true);
  b->setTitleText("OK");
  scene_->addChild(b);
  EXPECT_EQ(b->getProtectedChildren().size(), 4u) << "three renderers and the title";
  int clicks = 0;
  b->addClickEventListener([&](Ref*) { ++clicks; });
  touch(EventTouch::EventCode::BEGAN, Vec2(240, 160));
  // The zoom takes time, so frames are stepped before the renderer's scale is compared with its
  // end value, 1.1 pressed and 1.0 released.
  stepFrames(4);
  EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), 1.1f);
  touch(EventTouch::EventCode::ENDED, Vec2(240, 160));
  stepFrames(4);
  EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), 1.0f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->getTitleText(), "OK");

  // A press whose node is paused (a dialog opened) loses the highlight.
  touch(EventTouch::EventCode::BEGAN, Vec2(240, 160));
  EXPECT_TRUE(b->isHighlighted());
  b->pause();
  EXPECT_FALSE(b->isHighlighted());
  // The release is still inside the button, yet the count stays at 1: the pause ended the press
  // itself and not just its look.
  touch(EventTouch::EventCode::ENDED, Vec2(240, 160));
  EXPECT_EQ(clicks, 1);
}

// A button that moves its title into a holder of its own, as a subclass may.
class HeldTitleButton : public Button {
 public:
  static HeldTitleButton* create() { return createDefault<HeldTitleButton>(); }

 protected:
  void initRenderer() override {
    // The base call has to come first, because it creates the title that is moved below.
    Button::initRenderer();
    auto* holder = Node::create();
    addProtectedChild(holder);
    // Removing the title drops the button's reference to it. The extra retain keeps the label
    // alive until the holder has taken its own reference, and the release then leaves the holder
    // as owner.
    titleRenderer_->retain();
    removeProtectedChild(titleRenderer_, true);
    holder->addChild(titleRenderer_);
    titleRenderer_->release();
  }
};

TEST_F(WidgetsTest, ButtonRenderersAndTitleFollowItsSize) {
  auto* b = HeldTitleButton::create();
  b->setScale9Enabled(true);
  b->setContentSize(Size(120, 40));
  b->setTitleText("OK");
  scene_->addChild(b);
  stepFrames(1);
  // The holder sits at the button's origin, so the title's position in the holder equals its
  // position in the button: half of 120 x 40 is (60, 20).
  EXPECT_EQ(b->getTitleLabel()->getPosition(), Vec2(60, 20)) << "centred also outside the button itself";
  EXPECT_EQ(b->getRendererNormal()->getPreferredSize(), Size(120, 40));
  b->setContentSize(Size(200, 50));
  stepFrames(1);
  EXPECT_EQ(b->getRendererNormal()->getPreferredSize(), Size(200, 50));
  // The pressed renderer must follow the new size even though the button is not pressed, or the
  // first press would show the old size.
  EXPECT_EQ(b->getRendererClicked()->getPreferredSize(), Size(200, 50));
  EXPECT_EQ(b->getTitleLabel()->getPosition(), Vec2(100, 25));
}

TEST_F(WidgetsTest, TextSizesFromItsLabelOrItsArea) {
  auto* t = Text::create("Hello", "fonts/main.ttf", 10);
  EXPECT_EQ(t->getContentSize(), Size(30, 12));
  // Until here the size came from the label's measured text. An explicit area replaces that
  // measurement, whatever the text needs.
  t->setTextAreaSize(Size(200, 40));
  EXPECT_EQ(t->getContentSize(), Size(200, 40));
  t->getVirtualRenderer()->setOverflow(Label::Overflow::SHRINK);
  t->enableOutline(Color4B(0, 0, 0, 255), 2);
  EXPECT_EQ(t->getVirtualRenderer()->getOutlineSize(), 2);
}

TEST_F(WidgetsTest, ControlButtonSendsEventBits) {
  auto* c = ControlButton::create("Go", "fonts/main.ttf", 12);
  c->setPreferredSize(Size(100, 40));
  c->setPosition(100, 100);  // 50..150 x 80..120
  scene_->addChild(c);
  std::vector<int> bits;
  // The mask joins four event bits, but the handler receives one bit per call. Dragging out and
  // releasing gives 1 for the press, 16 for the exit and 64 for the release outside; a plain tap
  // gives 1 and 32.
  c->addHandler([&](Ref*, ControlButton::EventType e) { bits.push_back(e); },
                ControlButton::TOUCH_DOWN | ControlButton::DRAG_EXIT | ControlButton::TOUCH_UP_OUTSIDE |
                    ControlButton::TOUCH_UP_INSIDE);
  touch(EventTouch::EventCode::BEGAN, Vec2(100, 100));
  touch(EventTouch::EventCode::MOVED, Vec2(300, 100));
  touch(EventTouch::EventCode::ENDED, Vec2(300, 100));
  EXPECT_EQ(bits, (std::vector<int>{1, 16, 64}));
  bits.clear();
  tap(Vec2(100, 100));
  EXPECT_EQ(bits, (std::vector<int>{1, 32}));
  c->setVisible(false);
  tap(Vec2(100, 100));
  // The vector was not cleared after the previous tap, so a size of 2 means the hidden button
  // added nothing.
  EXPECT_EQ(bits.size(), 2u);
}

TEST_F(WidgetsTest, EditBoxBeginsOnATapAndReportsTyping) {
  struct Delegate : EditBoxDelegate {
    std::vector<std::string> log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { log.push_back("changed:" + t); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction a) override {
      log.push_back("ended:" + std::to_string(static_cast<int>(a)));
    }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
  } delegate;
  auto* box = EditBox::create(Size(200, 40), Scale9Sprite::createWithSpriteFrame(Sprite::create()->getSpriteFrame()));
  box->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
  // The top left anchor makes the box extend down from y 200, so its lower edge is 200 - 40 = 160
  // and the tap at (150, 180) lands inside.
  box->setPosition(100, 200);  // 100..300 x 160..200
  box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
  box->setDelegate(&delegate);
  scene_->addChild(box);
  EXPECT_FALSE(box->isSwallowTouches());
  tap(Vec2(150, 180));
  box->typeText("abc");
  box->pressReturn();
  EXPECT_EQ(box->getText(), "abc") << "the caps flag is recorded only";
  // The typed text arrives as one change holding the whole string, and the end of editing, with
  // action 3, is reported before the return.
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"began", "changed:abc", "ended:3", "return"}));
}

}  // namespace
