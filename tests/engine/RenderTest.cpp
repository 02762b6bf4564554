// Pixels drawn by the OpenGL ES renderer (EGL on Mesa's llvmpipe), read back from the frame.
// The frame is 64 x 48 pixels with one point per pixel, so texels map onto pixels exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include <engine/ClippingRectangleNode.hpp>
#include <engine/CustomCommand.hpp>
#include <engine/Director.hpp>
#include <engine/DrawNode.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Image.hpp>
#include <engine/Label.hpp>
#include <engine/LayerColor.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/RenderTexture.hpp>
#include <engine/Renderer.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>
#include <engine/testing/Driver.hpp>

namespace {

using namespace engine;
using Pixel = std::array<std::uint8_t, 4>;

// Colour constants are RGBA bytes, opaque unless a test spells out its own. kBlack doubles as the
// expected value wherever nothing was drawn.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kYellow{255, 255, 0, 255}, kGrey{128, 128, 128, 255}, kBlack{0, 0, 0, 255};

// Within 1 of 255 per channel: the GPU's rounding.
::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
  // Alpha is compared as well as colour. The first channel that is off by 2 or more ends the
  // check, and the message prints both whole pixels so that a failed probe can be read without a
  // debugger.
  for (int i = 0; i < 4; ++i) {
    if (std::abs(int(actual[i]) - int(expected[i])) > 1) {
      return ::testing::AssertionFailure()
             << "(" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2]) << ", " << int(actual[3])
             << ") instead of (" << int(expected[0]) << ", " << int(expected[1]) << ", " << int(expected[2]) << ", "
             << int(expected[3]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// An image from a function of (x, y), y down from the top row.
template <typename F>
Texture2D* texture(const std::string& key, int w, int h, F colour) {
  // Four bytes per pixel are appended row by row, so y = 0 is the first row in memory. This is the
  // reverse of the screen probes, where y grows upwards.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Pixel p = colour(x, y);
      px.insert(px.end(), p.begin(), p.end());
    }
  }
  // The test owns the reference that new gives it and drops it once the cache has made the
  // texture. The caller gets the texture pointer without a reference to release. px has to stay
  // alive until addImage returns, which it does as a local.
  auto* image = new Image();
  image->initWithRawData(px.data(), px.size(), w, h, 8, false);
  Texture2D* t = TextureCache::getInstance()->addImage(image, key);
  image->release();
  return t;
}

// (x, y) is the bottom left corner in the parent's space, so layer(c, 4, 4, 20, 10) under the
// scene fills pixels 4..23 across and 4..13 up. The result is not retained here, and the tests
// hand it to a parent straight away.
LayerColor* layer(const Pixel& c, float x, float y, float w, float h) {
  LayerColor* l = LayerColor::create(Color4B(c[0], c[1], c[2], c[3]), w, h);
  l->setPosition(x, y);
  return l;
}

class RenderTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test reads pixels when the driver
  // cannot supply them. Frame and design size are equal, which gives one pixel per point. The
  // label test replaces both.
  void SetUp() override {
    ASSERT_TRUE(driver_.enablePixels()) << driver_.pixelsUnavailableReason();
    driver_.setFrameSize(64, 48);
    driver_.setDesignResolution(64, 48, ResolutionPolicy::EXACT_FIT);
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
  }
  // Reads the frame that was drawn last, so a test has to call driver_.step() after changing the
  // scene. y counts up from the bottom row.
  Pixel at(int x, int y) { return driver_.pixelAt(x, y); }
  const Renderer::FrameStats& stats() const { return Director::getInstance()->getRenderer()->getFrameStats(); }

  engine::testing::Driver driver_;
  // A plain pointer with no reference of its own: the scene is handed to the director in SetUp and
  // used through this pointer afterwards.
  Scene* scene_ = nullptr;
};

TEST_F(RenderTest, ColourLayersBlendWithTheirOpacity) {
  scene_->addChild(layer(kRed, 4, 4, 20, 10));
  // 128 / 255 is about 0.502, so over red the result is 255 * 0.498 = 127 red plus 128 blue. The
  // two layers overlap on x 14..23, and (23, 13) is the last pixel of the red one.
  scene_->addChild(layer({0, 0, 255, 128}, 14, 4, 20, 10));
  driver_.step();
  EXPECT_TRUE(near(at(5, 5), kRed));
  EXPECT_TRUE(near(at(23, 13), {127, 0, 128, 255}));  // half blue over red
  EXPECT_TRUE(near(at(30, 5), {0, 0, 128, 255}));     // half blue over the black clear colour
  EXPECT_TRUE(near(at(3, 5), kBlack));
  EXPECT_TRUE(near(at(5, 14), kBlack));
}

// Quadrants: red top left, green top right, blue bottom left, white bottom right (x right, y down).
Pixel quadrant(int x, int y, int w, int h) {
  // Halves use integer division: with w = 8, x 0..3 is left and 4..7 is right.
  const bool right = x >= w / 2, bottom = y >= h / 2;
  return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
}

TEST_F(RenderTest, SpriteFramesFromASheetRotatedOrNotAndFlipped) {
  // The sheet: an 8 x 8 picture at (0, 0), and the same picture at (8, 0) stored a quarter turn
  // clockwise (its top row runs down the right column).
  Texture2D* sheet = texture("sheet", 16, 8, [](int x, int y) {
    if (x < 8) return quadrant(x, y, 8, 8);
    // Maps a stored texel back to the upright picture. The stored top right texel (u = 7, y = 0)
    // takes picture (0, 0), red, and the one at the bottom of that column (u = 7, y = 7) takes
    // picture (7, 0), green.
    const int u = x - 8;
    return quadrant(y, 7 - u, 8, 8);
  });
  struct Case {
    bool rotated;
    bool flipX;
    bool flipY;
    // The corners as they should appear on screen, after the frame's rotation is undone and the
    // flips are applied. The rotated and unrotated rows with equal flips therefore expect the same
    // colours.
    Pixel topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {false, false, false, kRed, kGreen, kBlue, kWhite}, {true, false, false, kRed, kGreen, kBlue, kWhite},
      {false, true, false, kGreen, kRed, kWhite, kBlue},  {true, true, false, kGreen, kRed, kWhite, kBlue},
      {true, false, true, kBlue, kWhite, kRed, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotated " << c.rotated << " flipX " << c.flipX << " flipY " << c.flipY);
    // Without this the sprite of the previous case would stay underneath and could hide a missing
    // one.
    scene_->removeAllChildren();
    // The region is square, so this case does not depend on whether width and height are given
    // before or after the turn.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(sheet, Rect(c.rotated ? 8 : 0, 0, 8, 8), c.rotated, Vec2::ZERO, Size(8, 8));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(10, 10);  // pixels 10..17
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    scene_->addChild(s);
    driver_.step();
    // Each probe sits one pixel inside its corner. The top is y = 16 because the screen's y grows
    // upwards, while the sheet's grows downwards. The last probe, x = 18, is the first column past
    // the sprite.
    EXPECT_TRUE(near(at(11, 16), c.topLeft));
    EXPECT_TRUE(near(at(16, 16), c.topRight));
    EXPECT_TRUE(near(at(11, 11), c.bottomLeft));
    EXPECT_TRUE(near(at(16, 11), c.bottomRight));
    EXPECT_TRUE(near(at(18, 11), kBlack));
  }
}

TEST_F(RenderTest, TrimmedFrameSitsAtItsOffset) {
  Texture2D* sheet = texture("trimmed", 4, 4, [](int, int) { return kGreen; });
  // A 4 x 4 part of a 12 x 8 picture, 2 points right of its middle and 1 up.
  Sprite* s = Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(sheet, Rect(0, 0, 4, 4), false, Vec2(2, 1), Size(12, 8)));
  // The anchor refers to the untrimmed 12 x 8 picture, so it is that picture's bottom left corner
  // that lands on (20, 20), not the corner of the visible part.
  s->setAnchorPoint(Vec2::ZERO);
  s->setPosition(20, 20);
  scene_->addChild(s);
  driver_.step();
  // The part covers x 20 + (12 - 4) / 2 + 2 = 26 .. 30 and y 20 + 2 + 1 = 23 .. 27.
  EXPECT_TRUE(near(at(26, 23), kGreen));
  // (29, 26) is the last covered pixel of the part. The two probes after it lie one pixel to the
  // left of the part and one below it, so a shift of one pixel either way fails.
  EXPECT_TRUE(near(at(29, 26), kGreen));
  EXPECT_TRUE(near(at(25, 23), kBlack));
  EXPECT_TRUE(near(at(26, 22), kBlack));
}

TEST_F(RenderTest, NineSliceKeepsItsCornersAtAnySize) {
  // 6 x 6: 2-pixel corners red, green, blue, yellow (top left, top right, bottom left, bottom
  // right), grey edges, a white middle.
  Texture2D* t = texture("nine", 6, 6, [](int x, int y) {
    // Splits each axis into thirds of two texels: 0..1, 2..3 and 4..5.
    const int col = x < 2 ? 0 : x < 4 ? 1 : 2, row = y < 2 ? 0 : y < 4 ? 1 : 2;
    if (col == 1 && row == 1) return kWhite;
    if (col == 1 || row == 1) return kGrey;
    return row == 0 ? (col == 0 ? kRed : kGreen) : (col == 0 ? kBlue : kYellow);
  });
  // A wide size, a larger one, and the picture's own size, at which nothing has to stretch.
  for (const Size size : {Size(20, 14), Size(40, 30), Size(6, 6)}) {
    SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
    scene_->removeAllChildren();
    // The second rectangle is the stretchable middle. The corners are what remains around it: 2 on
    // the left and 6 - 2 - 2 = 2 on the right, and likewise vertically.
    Scale9Sprite* s =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 6, 6)), Rect(2, 2, 2, 2));
    s->setPreferredSize(size);
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(4, 4);
    scene_->addChild(s);
    driver_.step();
    // The last covered column and row. For 20 x 14 these are 4 + 20 - 1 = 23 and 4 + 14 - 1 = 17.
    const int right = 4 + static_cast<int>(size.width) - 1, top = 4 + static_cast<int>(size.height) - 1;
    // Walks the diagonal of each two-pixel corner. If the corners shrank or were filtered with
    // their neighbours, the inner pixel (d = 1) would change colour.
    for (int d : {0, 1}) {
      EXPECT_TRUE(near(at(4 + d, top - d), kRed));
      EXPECT_TRUE(near(at(right - d, top - d), kGreen));
      EXPECT_TRUE(near(at(4 + d, 4 + d), kBlue));
      EXPECT_TRUE(near(at(right - d, 4 + d), kYellow));
    }
    // For 20 x 14 the probes are (14, 11) in the stretched middle and (14, 4) on the bottom edge.
    // At 6 x 6 they are skipped and only the corners and the outside are checked.
    if (size.width > 6) {
      EXPECT_TRUE(near(at(4 + static_cast<int>(size.width) / 2, 4 + static_cast<int>(size.height) / 2), kWhite));
      EXPECT_TRUE(near(at(4 + static_cast<int>(size.width) / 2, 4), kGrey));
    }
    EXPECT_TRUE(near(at(right + 1, 4), kBlack));
  }
}

TEST_F(RenderTest, NineSliceShrinksCornersThatDoNotFit) {
  Texture2D* t = texture("nine-small", 6, 6, [](int x, int y) { return x < 3 ? kRed : kGreen; });
  // The middle is 0 wide, which leaves 3 texels on the left and 6 - 3 - 0 = 3 on the right. The
  // preferred width of 4 is less than their sum, so both sides scale by 4 / 6. The height stays at
  // 6.
  Scale9Sprite* s =
      Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 6, 6)), Rect(3, 2, 0, 2));
  s->setPreferredSize(Size(4, 6));
  s->setAnchorPoint(Vec2::ZERO);
  s->setPosition(10, 10);
  scene_->addChild(s);
  driver_.step();
  // Insets of 3 + 3 in 4 points: each side takes 2.
  EXPECT_TRUE(near(at(10, 12), kRed));
  EXPECT_TRUE(near(at(11, 12), kRed));
  EXPECT_TRUE(near(at(12, 12), kGreen));
  EXPECT_TRUE(near(at(13, 12), kGreen));
  EXPECT_TRUE(near(at(14, 12), kBlack));
}

TEST_F(RenderTest, NineSliceGreyStateDrawsTheLuminance) {
  Texture2D* t = texture("red", 6, 6, [](int, int) { return kRed; });
  Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 6, 6)));
  s->setPosition(10, 10);
  scene_->addChild(s);
  s->setState(Scale9Sprite::State::GRAY);
  driver_.step();
  // 0.2126 * 255 is 54.2, which gives 54 in each of the three colour channels. Alpha stays opaque.
  EXPECT_TRUE(near(at(10, 10), {54, 54, 54, 255}));  // 0.2126 of red
  // Switching back has to restore the normal drawing on the same node, so the grey state may not
  // stick.
  s->setState(Scale9Sprite::State::NORMAL);
  driver_.step();
  EXPECT_TRUE(near(at(10, 10), kRed));
}

TEST_F(RenderTest, ClippingRectangleCutsItsChildrenAndNests) {
  // The children are as large as the window, so the edges that show come from the clip and not
  // from the layers.
  auto* outer = ClippingRectangleNode::create(Rect(10, 10, 30, 20));
  outer->addChild(layer(kRed, 0, 0, 64, 48));
  auto* inner = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
  inner->setPosition(35, 25);  // clips to 35..45 x 25..35, within the outer box 35..40 x 25..30
  inner->addChild(layer(kGreen, 0, 0, 64, 48));
  outer->addChild(inner);
  scene_->addChild(outer);
  // Drawn after both clips have ended and outside their boxes, so it vanishes if the clip state is
  // not restored.
  scene_->addChild(layer(kBlue, 0, 0, 4, 4));  // after the clip: not clipped
  driver_.step();
  EXPECT_TRUE(near(at(10, 10), kRed));
  // The last red column before the inner box, in the top row of the outer one. The probes (41, 26)
  // and (36, 31) lie inside the inner box but outside the outer one, so they turn green if the
  // inner clip replaces the outer instead of being intersected with it.
  EXPECT_TRUE(near(at(34, 29), kRed));
  EXPECT_TRUE(near(at(36, 26), kGreen));
  EXPECT_TRUE(near(at(39, 29), kGreen));
  EXPECT_TRUE(near(at(41, 26), kBlack));
  EXPECT_TRUE(near(at(36, 31), kBlack));
  EXPECT_TRUE(near(at(9, 10), kBlack));
  EXPECT_TRUE(near(at(1, 1), kBlue));
}

TEST_F(RenderTest, OpacityAndColourCascadeOnlyWhenAsked) {
  struct Case {
    bool cascadeOpacity;
    bool cascadeColor;
    Pixel child;
  };
  // The child is opaque white over black. Opacity alone gives 255 * 128 / 255 = 128 in each colour
  // channel, colour alone multiplies white by red, and both together give (128, 0, 0).
  for (const Case& c : {Case{false, false, kWhite}, Case{true, false, {128, 128, 128, 255}}, Case{false, true, kRed},
                        Case{true, true, {128, 0, 0, 255}}}) {
    SCOPED_TRACE(::testing::Message() << "opacity " << c.cascadeOpacity << " colour " << c.cascadeColor);
    scene_->removeAllChildren();
    // A plain node draws nothing itself, so the probed pixel shows the child alone. Its values are
    // set before the child joins, so the child has to take them on although they did not change
    // afterwards.
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    parent->setCascadeOpacityEnabled(c.cascadeOpacity);
    parent->setCascadeColorEnabled(c.cascadeColor);
    parent->addChild(layer(kWhite, 10, 10, 10, 10));
    scene_->addChild(parent);
    driver_.step();
    EXPECT_TRUE(near(at(15, 15), c.child));
  }
}

TEST_F(RenderTest, VisitOrderPutsProtectedChildrenAroundTheNode) {
  // Regular z -1, protected z -1, the node itself, protected z 1, regular z 1: each later one
  // covers the earlier ones from its left edge on.
  LayerColor* self = layer(kWhite, 0, 0, 0, 0);
  self->setContentSize(Size(50, 10));  // the node itself covers 20..50 (its children are placed from 0)
  self->setPosition(0, 0);
  Node* holder = Node::create();
  holder->addChild(self);
  // All four layers end at x = 50 but start at 0, 10, 30 and 40, so each strip between two starts
  // shows which layer was drawn last there.
  self->addChild(layer(kRed, 0, 0, 50, 10), -1);
  self->addProtectedChild(layer(kGreen, 10, 0, 40, 10), -1);
  self->addProtectedChild(layer(kBlue, 30, 0, 20, 10), 1);
  self->addChild(layer(kYellow, 40, 0, 10, 10), 1);
  scene_->addChild(holder);
  driver_.step();
  // The node's own colour covers both negative layers whole: only the positive ones show.
  EXPECT_TRUE(near(at(5, 5), kWhite));
  EXPECT_TRUE(near(at(25, 5), kWhite));
  EXPECT_TRUE(near(at(35, 5), kBlue));
  EXPECT_TRUE(near(at(45, 5), kYellow));
  // The children stay opaque, because cascading opacity has not been switched on for this node.
  // Red then shows on 0..10, and green covers it from 10 on, which proves the order of the two
  // negative layers.
  self->setOpacity(0);  // now the negative ones show through the invisible node
  driver_.step();
  EXPECT_TRUE(near(at(5, 5), kRed));
  EXPECT_TRUE(near(at(15, 5), kGreen));
  EXPECT_TRUE(near(at(35, 5), kBlue));
  EXPECT_TRUE(near(at(45, 5), kYellow));
}

TEST_F(RenderTest, RenderTextureWithAndWithoutKeepMatrix) {
  // The window: red on the left half, green on the top right quarter.
  scene_->addChild(layer(kRed, 0, 0, 32, 48));
  scene_->addChild(layer(kGreen, 32, 24, 32, 24));
  Renderer* renderer = Director::getInstance()->getRenderer();
  struct Case {
    bool keep;
    Pixel topLeft, topRight, bottomRight;
  };
  // Kept: the whole window scaled into 16 x 12. Not kept: the target's own 16 x 12 points, the
  // window's bottom left corner.
  for (const Case& c : {Case{true, kRed, kGreen, kBlack}, Case{false, kRed, kRed, kRed}}) {
    SCOPED_TRACE(c.keep ? "keep matrix" : "own matrix");
    RenderTexture* rt = RenderTexture::create(16, 12);
    rt->setKeepMatrix(c.keep);
    // The clear is opaque, so an untouched pixel compares equal to kBlack in alpha too.
    rt->beginWithClear(0, 0, 0, 1);
    // Visiting between begin and end queues the scene's drawing for the texture. The queue runs in
    // render() below, so newImage has to come after that call or it would read a target without
    // the scene.
    scene_->visit();
    rt->end();
    renderer->render();
    Image* image = rt->newImage(true);
    // Fatal, because the index below assumes rows of 16 pixels.
    ASSERT_EQ(image->getWidth(), 16);
    auto pixel = [&](int x, int y) {
      const auto* p = image->getData().data() + (static_cast<std::size_t>(y) * 16 + static_cast<std::size_t>(x)) * 4;
      return Pixel{p[0], p[1], p[2], p[3]};
    };
    // With the matrix kept, one target pixel stands for 4 x 4 window pixels. (14, 1) then covers
    // window x 56..60, y 40..44, which is green, and (14, 10) covers y 4..8, which is black.
    // Otherwise the target shows window 0..16 x 0..12, wholly inside the red half.
    EXPECT_TRUE(near(pixel(1, 0), c.topLeft));  // first row: the top
    EXPECT_TRUE(near(pixel(14, 1), c.topRight));
    EXPECT_TRUE(near(pixel(14, 10), c.bottomRight));
    // newImage hands over a reference, so each case releases its own image.
    image->release();
  }
}

TEST_F(RenderTest, DrawNodeSegmentsAndDots) {
  DrawNode* d = DrawNode::create();
  // With radius 5 the dot reaches x = 20. Pixel 18 has its centre 3.5 to the right of the middle
  // and is inside, while pixel 21 is 6.5 away and outside.
  d->drawDot(Vec2(15, 15), 5, Color4F(1, 0, 0, 1));
  // The 2 is a radius, so the line is 4 thick and the caps reach x = 28 and 52. The centre of
  // pixel (51, 10) is about 1.6 from the end point, inside the cap. (40, 13) is 3.5 above the
  // axis.
  d->drawSegment(Vec2(30, 10), Vec2(50, 10), 2, Color4F(0, 1, 0, 1));
  scene_->addChild(d);
  driver_.step();
  EXPECT_TRUE(near(at(15, 15), kRed));
  EXPECT_TRUE(near(at(18, 15), kRed));
  EXPECT_TRUE(near(at(21, 15), kBlack));
  EXPECT_TRUE(near(at(40, 10), kGreen));
  EXPECT_TRUE(near(at(51, 10), kGreen));  // the round end
  EXPECT_TRUE(near(at(40, 13), kBlack));
}

TEST_F(RenderTest, ProgressTimerBarAndRadial) {
  Texture2D* t = texture("white", 20, 20, [](int, int) { return kWhite; });
  struct Case {
    ProgressTimer::Type type;
    float percentage;
    // Points count from the timer's bottom left corner with y up, so (15, 15) is in the top right
    // quarter. The radial fill starts at the top and runs clockwise: 25 lights the top right
    // quarter, and 75 leaves just the top left dark.
    std::vector<std::pair<Vec2, Pixel>> expect;  // points of the 20 x 20 timer
  };
  const Case cases[] = {
      {ProgressTimer::Type::BAR, 50, {{{5, 10}, kWhite}, {{9, 18}, kWhite}, {{11, 10}, kBlack}}},
      {ProgressTimer::Type::RADIAL, 25, {{{15, 15}, kWhite}, {{5, 15}, kBlack}, {{15, 5}, kBlack}}},
      {ProgressTimer::Type::RADIAL, 75, {{{15, 15}, kWhite}, {{15, 5}, kWhite}, {{5, 5}, kWhite}, {{5, 15}, kBlack}}},
      {ProgressTimer::Type::BAR, 0, {{{5, 10}, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.type == ProgressTimer::Type::BAR ? "bar " : "radial ") << c.percentage);
    scene_->removeAllChildren();
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(t));
    p->setType(c.type);
    if (c.type == ProgressTimer::Type::BAR) {
      // Midpoint x = 0 pins the bar to its left edge, and the change rate (1, 0) lets only the
      // width follow the percentage. 50 of 100 on 20 points ends at x = 10, between the probes at
      // 9 and 11. Radial timers keep their default midpoint.
      p->setMidpoint(Vec2(0, 0));
      p->setBarChangeRate(Vec2(1, 0));
    }
    p->setPercentage(c.percentage);
    p->setAnchorPoint(Vec2::ZERO);
    p->setPosition(10, 10);
    scene_->addChild(p);
    driver_.step();
    for (const auto& [point, colour] : c.expect) {
      EXPECT_TRUE(near(at(10 + static_cast<int>(point.x), 10 + static_cast<int>(point.y)), colour))
          << point.x << ", " << point.y;
    }
  }
}

TEST_F(RenderTest, LabelDrawsItsGlyphsWithOutlineAndShadow) {
  driver_.setFrameSize(128, 64);
  driver_.setDesignResolution(64, 32, ResolutionPolicy::FIXED_HEIGHT);  // 2 pixels per point
  Label* label = Label::createWithTTF("HI", "fonts/DejaVuSans.ttf", 16);
  label->setTextColor(Color4B(255, 0, 0, 255));
  label->setPosition(32, 16);
  scene_->addChild(label);
  // Counts matching pixels over the whole frame instead of probing single ones, since the exact
  // glyph edges depend on the font's rasterising. The size read has to match the frame size set
  // above, and the step of 4 walks over RGBA.
  auto count = [&](auto test) {
    const auto px = Director::getInstance()->getRenderer()->readPixels(0, 0, 128, 64);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += test(px[i], px[i + 1], px[i + 2]) ? 1 : 0;
    return n;
  };
  driver_.step();
  const int red = count([](int r, int g, int b) { return r > 200 && g < 50 && b < 50; });
  EXPECT_GT(red, 100);
  // No blue before the outline is switched on, so blue counted later must come from it.
  EXPECT_EQ(count([](int r, int g, int b) { return b > 200; }), 0);
  label->enableOutline(Color4B(0, 0, 255, 255), 1);
  // The offset is 4 points right and 4 down, which is 8 pixels each way at this scale, enough for
  // the shadow to show beside the letters.
  label->enableShadow(Color4B(0, 255, 0, 255), Size(4, -4));
  driver_.step();
  EXPECT_GT(count([](int r, int g, int b) { return b > 200 && r < 50; }), 50);  // the outline
  EXPECT_GT(count([](int r, int g, int b) { return g > 200 && r < 50; }), 50);  // the shadow
  // More than half of the first red count has to survive, so the outline and shadow must lie
  // behind the letters and not over them.
  EXPECT_GT(count([](int r, int g, int b) { return r > 200 && g < 50 && b < 50; }), red / 2);
}

TEST_F(RenderTest, ConsecutiveQuadsOfOneMaterialShareADrawCall) {
  Texture2D* a = texture("a", 4, 4, [](int, int) { return kRed; });
  Texture2D* b = texture("b", 4, 4, [](int, int) { return kGreen; });
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Ten sprites 4 wide and 5 apart, so none overlap. With alternate set, odd ones use the second
  // texture. Number 0 uses the first in either case, which is why the probe at (4, 10) expects red
  // throughout.
  auto build = [&](bool alternate) {
    scene_->removeAllChildren();
    for (int i = 0; i < 10; ++i) {
      Sprite* s = Sprite::createWithTexture(alternate && i % 2 ? b : a);
      s->setPosition(4.0f + 5.0f * static_cast<float>(i), 10);
      scene_->addChild(s);
    }
  };
  struct Case {
    bool alternate;
    bool batching;
    int drawCalls;
    int runs;
  };
  // One texture is one run and one call. Alternating textures break the run at each sprite, giving
  // ten of both. With batching off each sprite costs a call, yet the run count stays 1, since it
  // follows the material and not the calls.
  for (const Case& c : {Case{false, true, 1, 1}, Case{true, true, 10, 10}, Case{false, false, 10, 1}}) {
    SCOPED_TRACE(::testing::Message() << "alternate " << c.alternate << " batching " << c.batching);
    build(c.alternate);
    renderer->setBatchingEnabled(c.batching);
    driver_.step();
    EXPECT_EQ(stats().drawCalls, c.drawCalls);
    EXPECT_EQ(stats().materialRuns, c.runs);
    EXPECT_TRUE(near(at(4, 10), kRed));
  }
}

TEST_F(RenderTest, TexelsOnWholePixelsAreExactAndOthersAreFiltered) {
  // Black and white texels; pixel (11, 10) shows texel 1 when drawn one for one, else a mix.
  Texture2D* stripes = texture("stripes", 4, 1, [](int x, int) { return x % 2 ? kWhite : kBlack; });
  struct Case {
    float x;
    float scale;
    Pixel expected;
  };
  // The centre of pixel 11 is 11.5. At x = 10.5 it falls 1.0 into the texture, midway between
  // texels 0 and 1, hence 128. At scale 2 it falls at 1.5 / 2 = 0.75, a quarter of the way from
  // texel 0's centre to texel 1's, hence 64. Mirrored from x = 12 it falls at 0.5, the centre of
  // black texel 0.
  for (const Case& c : {Case{10, 1, kWhite}, Case{10.5f, 1, {128, 128, 128, 255}}, Case{10, 2, {64, 64, 64, 255}},
                        Case{12, -1, kBlack}}) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << " scale " << c.scale);
    scene_->removeAllChildren();
    Sprite* s = Sprite::createWithTexture(stripes);
    s->setAnchorPoint(Vec2::ZERO);
    s->setScale(c.scale, 1);
    s->setPosition(c.x, 10);
    scene_->addChild(s);
    driver_.step();
    EXPECT_TRUE(near(at(11, 10), c.expected));
    if (c.scale == 1 && c.x == 10) {
      // Compared without the tolerance of near: at one to one on whole pixels no trace of the
      // neighbouring white texel is allowed.
      EXPECT_EQ(at(10, 10), kBlack);
    }
  }
}

TEST_F(RenderTest, CustomCommandsRunByGlobalZAfterTheScene) {
  std::vector<int> order;
  // The commands live on the stack and their functions write to order by reference, so render()
  // has to run before this scope ends.
  CustomCommand late, early;
  late.init(10);
  late.func = [&] { order.push_back(10); };
  early.init(-1);
  early.func = [&] { order.push_back(-1); };
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Added in the opposite order to their global z, so the expected result comes from sorting and
  // not from insertion.
  renderer->addCommand(&late);
  renderer->addCommand(&early);
  renderer->render();
  EXPECT_EQ(order, (std::vector<int>{-1, 10}));
}

TEST_F(RenderTest, ANodeWhoseProgramIsNotUsableIsSkippedWithOneAssertion) {
  auto* broken = new GLProgram();
  // The fragment source does not parse, so building fails and returns false. The object is still
  // given to the sprite below, to see how drawing copes with it.
  EXPECT_FALSE(broken->initWithByteArrays("void main() { gl_Position = vec4(0.0); }", "void main() { oops }"));
  Sprite* s = Sprite::createWithTexture(texture("t", 8, 8, [](int, int) { return kRed; }));
  s->setGLProgramState(GLProgramState::create(broken));
  broken->release();
  s->setPosition(10, 10);
  scene_->addChild(s);
  scene_->addChild(layer(kGreen, 30, 0, 10, 10));
  // Cleared after the failed build, so that the count below covers only the frames that follow.
  driver_.clearLogs();
  // Three frames with one assertion expected: the sprite is skipped in each, but reported just
  // once. The green layer added after it shows that the rest of the scene still draws.
  driver_.step(3);
  EXPECT_TRUE(near(at(10, 10), kBlack));
  EXPECT_TRUE(near(at(35, 5), kGreen));
  EXPECT_EQ(driver_.assertionCount(), 1u);
}

TEST_F(RenderTest, LostContextReloadsTexturesAndBuiltInProgramsButNotOthers) {
  Texture2D* t = texture("t", 8, 8, [](int, int) { return kBlue; });
  scene_->addChild(layer(kRed, 0, 0, 8, 8));
  Sprite* plain = Sprite::createWithTexture(t);
  plain->setPosition(20, 20);
  scene_->addChild(plain);
  // A program of its own whose owner does not rebuild it.
  GLProgram* own = GLProgram::createWithByteArrays(
      GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR)->getVertexSource(),
      "precision lowp float;\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n");
  ASSERT_NE(own, nullptr);
  Sprite* custom = Sprite::createWithTexture(t);
  custom->setGLProgramState(GLProgramState::create(own));
  custom->setPosition(40, 20);
  scene_->addChild(custom);
  // A frame before the loss shows that the three nodes draw properly, so a black pixel afterwards
  // is due to the reload.
  driver_.step();
  EXPECT_TRUE(near(at(4, 4), kRed));
  EXPECT_TRUE(near(at(20, 20), kBlue));
  EXPECT_TRUE(near(at(40, 20), kGreen));

  driver_.clearLogs();
  driver_.fireRendererRecreated();
  driver_.step();
  EXPECT_TRUE(near(at(4, 4), kRed));
  EXPECT_TRUE(near(at(20, 20), kBlue));
  // Black and not blue: the sprite is skipped, with one assertion, and does not fall back to a
  // built-in program.
  EXPECT_TRUE(near(at(40, 20), kBlack));
  EXPECT_EQ(driver_.assertionCount(), 1u);
}

TEST_F(RenderTest, ScreenImageIsTopRowFirst) {
  // Fills y 40..47, the top eight rows of the 48.
  scene_->addChild(layer(kGreen, 0, 40, 64, 8));
  driver_.step();
  Image* image = Director::getInstance()->getRenderer()->newScreenImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 64);
  EXPECT_EQ(image->getHeight(), 48);
  const auto& d = image->getData();
  // The first four bytes are the top left pixel. Were the rows stored bottom first, this one would
  // be black and the last one green.
  EXPECT_TRUE(near({d[0], d[1], d[2], d[3]}, kGreen));
  const std::size_t last = d.size() - 4;
  EXPECT_TRUE(near({d[last], d[last + 1], d[last + 2], d[last + 3]}, kBlack));
  image->release();
}

}  // namespace
