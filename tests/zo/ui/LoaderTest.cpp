/*
 * Reads small node files through the fixture's library and checks what the loaders leave on the
 * widgets, in the log and in the shared handler slots. Some expectations depend on the order of
 * nodes in a file, because a loader keeps flags and values from one node and applies them to the
 * next one it handles. Others follow a handler from the owner through UiWidgetCallback to the
 * widget, and require both slots to be empty once a reading ends, whether it returns or throws.
 */
#include "LoaderFixture.hpp"

#include <engine/AnimationManager.hpp>
#include <engine/Button.hpp>
#include <engine/ClippingRectangleNode.hpp>
#include <engine/Label.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/SpriteFrame.hpp>

#include <zo/ui/Scale9SpriteWithHsv.hpp>

#include <stdexcept>

namespace zo::ui {
namespace {

using testing::LoaderFixture;
using testing::TestOwner;

class LoaderTest : public LoaderFixture {};

// Goes through one file that holds a node for each loader under test. Every child is cast and then
// asserted, so a node of the wrong class ends the test there instead of being used as a null
// pointer.
TEST_F(LoaderTest, EveryLoaderAppliesItsKeys) {
  engine::Node* root = read("test/LoaderKeys");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->isCascadeColorEnabled());
  EXPECT_TRUE(root->isCascadeOpacityEnabled());
  EXPECT_EQ(root->getColor(), engine::Color3B(10, 20, 30));
  EXPECT_EQ(root->getOpacity(), 128);

  auto* widget = dynamic_cast<engine::Widget*>(child(root, "widget"));
  ASSERT_NE(widget, nullptr);
  // The two flags are checked as a pair: the widget ends up disabled and still bright because the
  // later key has the last word.
  EXPECT_FALSE(widget->isEnabled());
  EXPECT_TRUE(widget->isBright()) << "\"bright\" after \"enabled\"";
  EXPECT_TRUE(widget->isHighlighted());
  EXPECT_TRUE(widget->isTouchEnabled());
  EXPECT_FALSE(widget->isSwallowTouches());
  EXPECT_FALSE(widget->isPropagateTouchEvents());
  EXPECT_FALSE(widget->isIgnoreContentAdaptWithSize());
  EXPECT_EQ(widget->getContentSize(), engine::Size(40, 30));

  auto* button = dynamic_cast<engine::Button*>(child(root, "button"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isScale9Enabled());
  EXPECT_TRUE(button->isPressedActionEnabled());
  EXPECT_TRUE(button->isNormalTextureLoaded());
  EXPECT_EQ(button->getRendererNormal()->getSpriteFrameName(), "btn_normal.png");
  EXPECT_EQ(button->getRendererClicked()->getSpriteFrameName(), "btn_pressed.png");
  EXPECT_TRUE(button->isDisabledTextureLoaded()) << "an image file when the sheet name is empty";
  EXPECT_EQ(button->getTitleText(), "Play");
  EXPECT_EQ(button->getTitleFontName(), "fonts/main.ttf");
  EXPECT_FLOAT_EQ(button->getTitleFontSize(), 9);
  EXPECT_EQ(button->getTitleColor(), engine::Color3B(1, 2, 3));
  EXPECT_EQ(button->getTitleLabel()->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_FLOAT_EQ(button->getZoomScale(), 0.2f);
  EXPECT_EQ(reader_->getLoadedSpriteSheets(), std::set<std::string>{"test/ui.plist"}) << "read once per reading";

  auto* bright = dynamic_cast<detail::ButtonEx*>(child(root, "bright"));
  ASSERT_NE(bright, nullptr);
  // No frame is stepped after the reading, so the test calls updateMatrix itself before it reads
  // the brightness.
  bright->getRendererClicked()->updateMatrix();
  EXPECT_FLOAT_EQ(bright->getRendererClicked()->getBrightness(), 0.3f);
  auto* plainEx = dynamic_cast<detail::ButtonEx*>(child(root, "plainEx"));
  ASSERT_NE(plainEx, nullptr);
  EXPECT_FLOAT_EQ(plainEx->getRendererClicked()->getBrightness(), 0.0f)
      << "only the library button's own loader knows the brightness key";

  auto* text = dynamic_cast<engine::Text*>(child(root, "text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Hello");
  EXPECT_EQ(text->getFontName(), "fonts/main.ttf");
  EXPECT_FLOAT_EQ(text->getFontSize(), 20);
  EXPECT_EQ(text->getTextColor(), engine::Color4B(200, 100, 50, 255));
  EXPECT_EQ(text->getTextAreaSize(), engine::Size(100, 40));
  EXPECT_EQ(text->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(text->getTextVerticalAlignment(), engine::TextVAlignment::BOTTOM);
  EXPECT_EQ(text->getVirtualRenderer()->getOverflow(), engine::Label::Overflow::SHRINK);
  EXPECT_FALSE(text->getVirtualRenderer()->isWrapEnabled());
  EXPECT_TRUE(text->getVirtualRenderer()->isLineBreakWithoutSpace());
  EXPECT_TRUE(text->isTouchScaleChangeEnabled());

  auto* clip = dynamic_cast<engine::ClippingRectangleNode*>(child(root, "clip"));
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->isClippingEnabled());
  EXPECT_EQ(clip->getClippingRegion(), engine::Rect(0, 0, 100, 50));
  EXPECT_EQ(clip->getContentSize(), engine::Size(100, 50));
}

// The loader makes one assertion about the class and then hands the key to its base, which logs it
// as unknown. The name is still set on the node, which shows that the reading went on past the bad
// key.
TEST_F(LoaderTest, AButtonKeyOnANodeOfAnotherClassIsReportedAndPassedOn) {
  // The counts below are exact, so entries from before this reading have to go.
  driver_.clearLogs();
  engine::Node* root = read("test/LoaderKeys");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(child(root, "wrong")->getName(), "wrong");
  EXPECT_EQ(driver_.assertionCount(), 1u);
  EXPECT_EQ(driver_.logCount("unknown string property 'titleText'"), 1u);
}

// A z-order counts only once the override flag is on. "kept" stays at 0 because its flag was off,
// "overridden" gets 5, and "carried" gets 7 without turning the flag on itself. Reordering these
// nodes in the file would change the results.
TEST_F(LoaderTest, ZOrderOnlyAfterTheOverrideAndLoaderStateCarriesOver) {
  engine::Node* root = read("test/ZOrder");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(child(root, "kept")->getLocalZOrder(), 0);
  EXPECT_EQ(child(root, "overridden")->getLocalZOrder(), 5);
  EXPECT_EQ(child(root, "carried")->getLocalZOrder(), 7) << "the flag is the loader's, kept for the next node";
}

TEST_F(LoaderTest, PercentLayoutAgainstTheParentsSize) {
  driver_.clearLogs();
  engine::Node* root = read("test/Percent");
  ASSERT_NE(root, nullptr);
  auto* percent = dynamic_cast<engine::Widget*>(child(root, "percent"));
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->getPositionType(), engine::Widget::PositionType::PERCENT);
  // A percentage is the position divided by the parent's size on that axis: 60 in a parent 320
  // high, for instance, gives 0.1875. The expected values are sums of powers of two, so they are
  // exact as floats and can be compared with EXPECT_EQ.
  EXPECT_EQ(percent->getPositionPercent(), engine::Vec2(0.25f, 0.1875f));
  EXPECT_EQ(percent->getSizePercent(), engine::Vec2(0.5f, 0.25f));
  auto* squashed = dynamic_cast<engine::Widget*>(child(root, "squashed"));
  ASSERT_NE(squashed, nullptr);
  // Dividing by a parent axis of 0 has no usable result, so that axis is left at 0 while the other
  // one is still worked out as 0.5.
  EXPECT_EQ(squashed->getPositionPercent(), engine::Vec2(0.5f, 0)) << "an axis of size 0 stays 0";
  EXPECT_EQ(driver_.assertionCount(), 1u);
}

// The blur radius is the key that switches a shadow on, so colour and offset alone leave "noBlur"
// without one. "blurred" then shows a shadow made of its own blur and the values left in the
// loader by the text before it.
TEST_F(LoaderTest, ShadowAndOutlineComeOnWithTheirLastKey) {
  engine::Node* root = read("test/TextShadow");
  ASSERT_NE(root, nullptr);
  // The lambda uses the cast's result at once, so it expects each name to exist and to belong to a
  // text.
  auto label = [&](const char* name) { return dynamic_cast<engine::Text*>(child(root, name))->getVirtualRenderer(); };
  EXPECT_FALSE(label("noBlur")->isShadowEnabled());
  engine::Label* blurred = label("blurred");
  EXPECT_TRUE(blurred->isShadowEnabled()) << "the flag, colour and offset carried over from the text before";
  EXPECT_EQ(blurred->getShadowColor(), engine::Color4B(9, 8, 7, 100));
  EXPECT_EQ(blurred->getShadowOffset(), engine::Size(3, -4));
  EXPECT_EQ(blurred->getShadowBlurRadius(), 2);
  EXPECT_FALSE(blurred->isOutlineEnabled());
  engine::Label* outlined = label("outlined");
  EXPECT_TRUE(outlined->isOutlineEnabled());
  EXPECT_EQ(outlined->getOutlineColor(), engine::Color4B(1, 2, 3, 200));
  EXPECT_EQ(outlined->getOutlineSize(), 3);
  // The shadow values still held by the loader do not matter here, because this text never gives
  // the key that switches a shadow on.
  EXPECT_FALSE(outlined->isShadowEnabled());
}

// The flag deciding whether a state image is loaded belongs to the loader, not to the button. It
// was false for the pressed image of "first" and true by the time "second" was read.
TEST_F(LoaderTest, StateImagesFollowTheSharedFlagAndAnEmptyFileLoadsNothing) {
  engine::Node* root = read("test/SpriteFlags");
  ASSERT_NE(root, nullptr);
  auto* first = dynamic_cast<detail::ButtonEx*>(child(root, "first"));
  auto* second = dynamic_cast<detail::ButtonEx*>(child(root, "second"));
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->isPressedTextureLoaded()) << "its flag was false";
  EXPECT_TRUE(first->isNormalTextureLoaded());
  EXPECT_FALSE(first->isDisabledTextureLoaded()) << "an empty file name does not reuse the normal image's name";
  EXPECT_TRUE(second->isPressedTextureLoaded()) << "the flag carried over";
  EXPECT_FALSE(second->isNormalTextureLoaded());

  // With no disabled image to show, the button keeps its normal renderer visible and takes the
  // colour out of it, down to a saturation of 0.
  first->setEnabled(false);
  EXPECT_TRUE(first->getRendererNormal()->isVisible()) << "the grey look of a button without a disabled image";
  EXPECT_FLOAT_EQ(first->getRendererNormal()->getSaturation(), 0.0f);
}

// Follows handlers from the file to the widgets. Each button must get its own handler, although
// all of them pass through the same pair of slots one after another.
TEST_F(LoaderTest, HandlersReachTheirOwnWidgetsAndNoSlotOutlivesTheReading) {
  auto* root = dynamic_cast<TestOwner*>(read("test/TwoButtons"));
  ASSERT_NE(root, nullptr);
  auto& pending = detail::UiWidgetCallback::getInstance();
  EXPECT_FALSE(pending.getActiveClickCallback())
      << "the plain node's handler was not taken; the reading's end dropped it";
  EXPECT_FALSE(pending.getActiveTouchCallback());

  scene_->addChild(root);
  driver_.step();
  // The third tap must add nothing to calls, since "unknown" names a handler that the owner's
  // table does not have and so gets no listener. "touchy" is not tapped, which keeps touch entries
  // out of the list.
  for (const char* name : {"first", "second", "unknown"}) driver_.tapNode(child(root, name));
  EXPECT_EQ(root->calls, (std::vector<std::string>{"TestOwner::onFirst", "TestOwner::onSecond"}));
  auto* touchy = dynamic_cast<engine::Widget*>(child(root, "touchy"));
  EXPECT_TRUE(touchy->getTouchEventListener());
  EXPECT_FALSE(touchy->getClickEventListener());
  EXPECT_FALSE(dynamic_cast<engine::Widget*>(child(root, "unknown"))->getClickEventListener());
}

// Calls the loader directly, without a reader, to control what is in the slots at each step.
TEST_F(LoaderTest, TheTouchSlotWinsAndAnUnresolvedBlockLeavesBothSlots) {
  auto* widget = engine::Widget::create();
  auto* loader = UiWidgetLoader::loader();
  auto& pending = detail::UiWidgetCallback::getInstance();
  int clicks = 0;
  pending.setActiveClickCallback([&](engine::Ref*) { ++clicks; });
  loader->onHandlePropTypeBlock(widget, nullptr, "block", nullptr, nullptr);
  EXPECT_TRUE(pending.getActiveClickCallback()) << "no resolved handler: the slot keeps its callback";
  // The slots exclude each other: filling the touch slot drops the waiting click callback, and
  // with it the lambda that refers to the local clicks.
  pending.setActiveTouchCallback([](engine::Ref*, engine::Widget::TouchEventType) {});
  EXPECT_FALSE(pending.getActiveClickCallback());
  // A block with a selector counts as resolved even though its target is null. The loader then
  // moves the touch callback to the widget and empties the slot.
  engine::BlockData data{detail::DummyRef::selector(), nullptr};
  loader->onHandlePropTypeBlock(widget, nullptr, "block", &data, nullptr);
  EXPECT_TRUE(widget->getTouchEventListener());
  EXPECT_FALSE(widget->getClickEventListener());
  EXPECT_FALSE(pending.getActiveTouchCallback());
}

TEST_F(LoaderTest, AnimatedStateImagesRecordTheirBaseValue) {
  auto* dialog = dynamic_cast<testing::TestDialog*>(read("test/Dialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->okButton, nullptr);
  // The base value is stored under the node and the property name. The node comes from okButton,
  // which the dialog filled in during the reading.
  engine::Ref* base = reader_->getAnimationManager()->getObject(dialog->okButton, "normalSpriteFrame");
  auto* frame = dynamic_cast<engine::SpriteFrame*>(base);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getName(), "btn_normal.png");
}

// An empty factory throws std::bad_function_call when it is called. The first reading fails on the
// root itself; the second fails on a button inside a root that already exists, so part of a tree
// has to be given up.
TEST_F(LoaderTest, AnEmptyFactoryThrowsOutOfTheReadingWithoutALeak) {
  library_->registerNodeLoader("TestOwner", GenericLoader<TestOwner, UiWidgetLoader>::create(nullptr));
  EXPECT_THROW(read("test/TwoButtons"), std::bad_function_call);
  library_->registerNodeLoader("ButtonEx", GenericLoader<detail::ButtonEx, UiButtonLoader>::create(nullptr));
  // The root's loader has to work again here, or the second reading would stop at the root and
  // never reach the button. SetUp builds a new library for every test, so these replacements stay
  // in this one.
  library_->registerNodeLoader("TestOwner", GenericLoader<TestOwner, UiWidgetLoader>::loader<>());
  EXPECT_THROW(read("test/TwoButtons"), std::bad_function_call) << "below a half-built root";
  EXPECT_FALSE(detail::UiWidgetCallback::getInstance().getActiveClickCallback());
}

}  // namespace
}  // namespace zo::ui
