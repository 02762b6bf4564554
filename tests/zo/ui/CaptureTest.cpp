// Screen captures and the HSV tint, in pixels drawn by the engine's OpenGL ES renderer.
#include <zo/ui/Dialog.hpp>
#include <zo/ui/ScreenCapture.hpp>
#include <zo/ui/Scale9SpriteWithHsv.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Director.hpp>
#include <engine/Image.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zo {
namespace {

using Pixel = std::array<int, 4>;

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
  // Allows a difference of 1 in each channel, as colours may be rounded on their way through the
  // GPU, and prints both pixels whole on a mismatch.
  for (int i = 0; i < 4; ++i) {
    if (std::abs(actual[i] - expected[i]) > 1) {
      return ::testing::AssertionFailure()
             << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3] << ") instead of ("
             << expected[0] << ", " << expected[1] << ", " << expected[2] << ", " << expected[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The index is (y * width + x) * 4 for rows of RGBA bytes without padding. Nothing checks the
// range, so x and y must lie inside the image.
Pixel pixel(const engine::Image* image, int x, int y) {  // y down from the first row
  const auto* p =
      image->getData().data() +
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->getWidth()) + static_cast<std::size_t>(x)) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// x and y give the lower left corner in scene coordinates, where y grows upwards, unlike in
// pixel().
engine::LayerColor* layer(std::uint8_t r, std::uint8_t g, std::uint8_t b, float x, float y, float w, float h) {
  auto* l = engine::LayerColor::create(engine::Color4B(r, g, b, 255), w, h);
  l->setPosition(x, y);
  return l;
}

// An 8 x 8 texture of one opaque colour. The cache knows it by `key`, so a key must stand for one
// colour within a test, as "red" does where it is used twice. The image's own reference is
// released once the texture has been made from it.
engine::SpriteFrame* solidFrame(const std::string& key, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < 8 * 8; ++i) px.insert(px.end(), {r, g, b, 255});
  auto* image = new engine::Image();
  image->initWithRawData(px.data(), px.size(), 8, 8, 8, false);
  engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(image, key);
  image->release();
  return engine::SpriteFrame::createWithTexture(t, engine::Rect(0, 0, 8, 8));
}

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.enablePixels()) << driver_.pixelsUnavailableReason();
    // Window and design size are equal, so one point is one pixel and scene coordinates can be
    // used directly to sample the screen.
    driver_.setFrameSize(64, 48);
    driver_.setDesignResolution(64, 48, engine::ResolutionPolicy::EXACT_FIT);
    scene_ = engine::Scene::create();
    // Red on the left half, green on the top right quarter, black elsewhere.
    scene_->addChild(layer(255, 0, 0, 0, 0, 32, 48));
    scene_->addChild(layer(0, 255, 0, 32, 24, 32, 24));
    engine::Director::getInstance()->runWithScene(scene_);
    // Draws a first frame, so that the tests start with the scene on screen.
    driver_.step();
  }
  // y counts up from the bottom here, while pixel() counts down from the top row of an image.
  Pixel screen(int x, int y) {
    const auto p = driver_.pixelAt(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  engine::testing::Driver driver_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(CaptureTest, InPointsDrawsTheWholeWindowScaledTopRowFirst) {
  // A quarter of 64 x 48 is 16 x 12. In this image the red half covers columns 0 to 7 and the
  // green quarter columns 8 to 15 of rows 0 to 5, and the points below keep clear of those
  // borders.
  engine::Image* image = captureScreenInPoints(0.25f);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 16);
  EXPECT_EQ(image->getHeight(), 12);
  EXPECT_TRUE(near(pixel(image, 1, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(image, 14, 1), {0, 255, 0, 255}));  // the top right
  EXPECT_TRUE(near(pixel(image, 14, 10), {0, 0, 0, 0}));     // nothing drawn there: the target's own clear
  EXPECT_TRUE(near(pixel(image, 1, 10), {255, 0, 0, 255}));
}

TEST_F(CaptureTest, ACaptureInAWillShowCallbackLacksTheNewDialog) {
  ui::Dialog* dialog = ui::Dialog::create();
  // Blue over the whole window, so any pixel shows whether the dialog was part of a capture.
  dialog->addChild(layer(0, 0, 255, 0, 0, 64, 48));
  engine::Image* before = nullptr;
  dialog->addDialogWillShowCallback(
      [&](ui::Dialog*) {
        before = captureScreenInPoints(0.25f);
        // The caller is given no reference of its own, and the image is needed after the callback
        // has returned, hence the retain() and the release() further down.
        if (before) before->retain();
      },
      0);
  dialog->show(ui::Dialog::TopLevel);
  driver_.step(2);
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(near(pixel(before, 1, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(before, 14, 1), {0, 255, 0, 255}));
  before->release();
  // The dialog is on screen now.
  EXPECT_TRUE(near(screen(10, 40), {0, 0, 255, 255}));
  // The same call as in the callback, now with the dialog drawn: (1, 1) has turned from red to
  // blue.
  engine::Image* after = captureScreenInPoints(0.25f);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(near(pixel(after, 1, 1), {0, 0, 255, 255}));
}

TEST_F(CaptureTest, ACaptureTooSmallForAPixelGivesNothing) {
  driver_.clearLogs();
  // Both sides round down to zero pixels. That gives a null result rather than an assertion, so a
  // caller has to check for it.
  EXPECT_EQ(captureScreenInPoints(0.01f), nullptr);  // 0.64 x 0.48
  EXPECT_EQ(captureBlurredScreenInPoints(0.01f, 3, 1), nullptr);
  EXPECT_EQ(createSpriteFromImage(nullptr, nullptr), nullptr);
  EXPECT_EQ(driver_.assertionCount(), 0u);
}

TEST_F(CaptureTest, BlurredCaptureIsASpriteOfTheBlurredImage) {
  engine::Sprite* sprite = captureBlurredScreenInPoints(0.5f, 2, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), engine::Size(32, 24));
  // The texture keeps its image, which lets the test read the blurred pixels without drawing the
  // sprite.
  engine::Image* image = sprite->getTexture()->getImage();
  ASSERT_NE(image, nullptr);
  // Away from edges the colour stays (rounded down); at the red-black edge the two mix.
  EXPECT_TRUE(near(pixel(image, 4, 20), {254, 0, 0, 255}));
  // At half size the red ends before column 16. With weights 1 2 3 2 1, two red neighbours give
  // this pixel (1 + 2) / 9 of 255, about 85; the limits are wide enough to accept a blend on
  // either side of the edge. Alpha is 255 although the right half below the green was captured
  // with alpha 0, since the blur makes the image opaque.
  const Pixel edge = pixel(image, 16, 20);
  EXPECT_GT(edge[0], 60);
  EXPECT_LT(edge[0], 200);
  EXPECT_EQ(edge[3], 255);
}

TEST_F(CaptureTest, InPixelsArrivesAfterTheNextDrawTopRowFirstAndOnlyOnce) {
  std::vector<engine::Image*> images;
  // The image is handed over for the length of the callback, so it is retained to be examined
  // later; the test releases both that it collects.
  auto keep = [&](engine::Image* image) {
    image->retain();
    images.push_back(image);
  };
  captureScreenInPixels(keep);
  driver_.clearLogs();
  // The second request is logged and dropped, not queued, so a single image may arrive for the two
  // calls.
  captureScreenInPixels(keep);  // pending: dropped
  EXPECT_EQ(driver_.logCount("a capture is pending"), 1u);
  // Added after the request yet expected in the image, which shows that the capture reads the next
  // frame and not the one already on screen. The strip is 4 points high, so it fills rows 44 to 47
  // of the image.
  scene_->addChild(layer(0, 0, 255, 0, 0, 64, 4));  // drawn in the next frame, under the capture
  EXPECT_TRUE(images.empty());
  driver_.step();  // drawn and read; handed over by a later tick
  driver_.step(3);
  ASSERT_EQ(images.size(), 1u);
  engine::Image* image = images[0];
  EXPECT_EQ(image->getWidth(), 64);
  EXPECT_EQ(image->getHeight(), 48);
  EXPECT_TRUE(near(pixel(image, 50, 0), {0, 255, 0, 255}));   // the top right of the screen
  EXPECT_TRUE(near(pixel(image, 50, 47), {0, 0, 255, 255}));  // the blue strip at the bottom
  image->release();
  // The capture is over: another can be asked.
  captureScreenInPixels(keep);
  driver_.step(3);
  EXPECT_EQ(images.size(), 2u);
  images[1]->release();
}

TEST_F(CaptureTest, HsvSpriteTintsOnScreenAndSurvivesALostContext) {
  scene_->removeAllChildren();
  auto place = [&](engine::Node* n, float x) {
    // With the anchor at zero, the position is the sprite's lower left corner instead of its
    // centre.
    n->setAnchorPoint(engine::Vec2::ZERO);
    n->setPosition(x, 10);
    scene_->addChild(n);
  };
  auto* fresh = Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame("red", 255, 0, 0));
  auto* grey = Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame("red", 255, 0, 0));
  auto* bright = Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame("half", 128, 128, 128));
  ASSERT_TRUE(fresh && grey && bright);
  // Each sprite gets one tint: saturation alone on the second, brightness alone on the third, and
  // none on the first.
  grey->setSaturation(0);
  bright->setBrightness(0.2f);
  place(fresh, 2);
  place(grey, 20);
  place(bright, 40);
  driver_.step();
  // A fresh tint draws as a plain sprite; saturation 0 turns red into its luminance (0.3086);
  // brightness 0.2 adds 0.2 (51) to each channel.
  const Pixel expected[] = {{255, 0, 0, 255}, {79, 79, 79, 255}, {179, 179, 179, 255}};
  // Samples the centre of each 8 x 8 sprite: they begin at x = 2, 20 and 40 and y = 10, so the
  // points are x = 6, 24 and 44 at y = 14. The extra 2 for the last one makes up for its wider
  // gap.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(near(screen(6 + 18 * i + (i == 2 ? 2 : 0), 14), expected[i])) << "sprite " << i;

  // A lost GL context takes its programs and textures with it, so seeing the same colours again
  // means that the tint's program and its values were both restored.
  driver_.fireRendererRecreated();
  driver_.step();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(near(screen(6 + 18 * i + (i == 2 ? 2 : 0), 14), expected[i])) << "after: sprite " << i;
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

TEST_F(CaptureTest, ExtendedButtonIsGreyWhenDisabledAndItsPressedImageBrighter) {
  scene_->removeAllChildren();
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The buttons look their images up by these names, so the frames have to be registered before
  // the buttons are created. Both grey images are the same 128, and a brighter pressed button can
  // then come from the brightness setting alone.
  frames->addSpriteFrame(solidFrame("red", 255, 0, 0), "red.png");
  frames->addSpriteFrame(solidFrame("half", 128, 128, 128), "half.png");
  frames->addSpriteFrame(solidFrame("half-pressed", 128, 128, 128), "half-pressed.png");
  auto place = [&](detail::ButtonEx* b, float x) {
    b->setScale9Enabled(true);
    b->setContentSize(engine::Size(16, 16));
    // Turns the press zoom off, so a touch changes the colour and not the size. The 16 x 16
    // buttons are sampled at their centres.
    b->setPressedActionEnabled(false);
    b->setPosition(x, 24);
    scene_->addChild(b);
  };
  auto* onlyNormal = detail::ButtonEx::create("red.png", "", "", engine::Widget::TextureResType::PLIST);
  auto* withPressed =
      detail::ButtonEx::create("half.png", "half-pressed.png", "", engine::Widget::TextureResType::PLIST);
  ASSERT_TRUE(onlyNormal && withPressed);
  // Affects the pressed image alone: the untouched button must still show 128 after the first
  // frame.
  withPressed->pressedStateBrightness(0.2f);
  place(onlyNormal, 16);
  place(withPressed, 48);
  driver_.step();
  EXPECT_TRUE(near(screen(16, 24), {255, 0, 0, 255}));
  EXPECT_TRUE(near(screen(48, 24), {128, 128, 128, 255}));

  // No disabled image was given, so the red one is drawn at saturation 0: 0.3086 * 255 is about
  // 79.
  onlyNormal->setEnabled(false);
  // The touch stays down while the frame is drawn, so the pressed image is on screen: 128 + 0.2 *
  // 255 = 179.
  driver_.touchBegan(engine::Vec2(48, 24));
  driver_.step();
  EXPECT_TRUE(near(screen(16, 24), {79, 79, 79, 255})) << "the normal image at saturation 0";
  EXPECT_TRUE(near(screen(48, 24), {179, 179, 179, 255})) << "the pressed image 0.2 brighter";

  // Both changes are undone to show that the grey and the brightness leave no trace in the normal
  // images.
  onlyNormal->setEnabled(true);
  driver_.touchEnded(engine::Vec2(48, 24));
  driver_.step();
  EXPECT_TRUE(near(screen(16, 24), {255, 0, 0, 255}));
  EXPECT_TRUE(near(screen(48, 24), {128, 128, 128, 255}));
}

}  // namespace
}  // namespace zo
