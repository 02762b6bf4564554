/*
 * Exercises the engine's drawing classes with small inputs: sprite sheets and frames, packed
 * textures, label layout, layers, draw nodes, progress bars and shader programs. The fixture
 * empties the texture and frame caches, clears the texture key and installs a 480 x 320 design
 * window before each test. Tests write images and sheets into the test's own folder and then load
 * them by relative path, so the fixture's file root must be in place first. Caches, key parts and
 * the compile-failure switch are global state, so a test that changes more than the setup resets
 * has to put it back itself.
 */
#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/DrawNode.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/GLView.hpp>
#include <engine/Image.hpp>
#include <engine/Label.hpp>
#include <engine/LayerColor.hpp>
#include <engine/LogCapture.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/ProgressTo.hpp>
#include <engine/ProtectedTexture.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include <filesystem>
#include <fstream>
#include <limits>

#include "KernelFixture.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The two frames spell their fields with different key names: the first uses frame, offset,
// rotated and sourceSize, the second textureRect, spriteOffset, textureRotated and
// spriteSourceSize. Both spellings must be read, so keep one frame of each. Numbers are pixels.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>tile_1.png</key><dict>
      <key>frame</key><string>{{0,0},{80,100}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{84,104}</string>
    </dict>
    <key>btn_normal.png</key><dict>
      <key>textureRect</key><string>{{80,0},{40,20}}</string>
      <key>spriteOffset</key><string>{2,-2}</string>
      <key>textureRotated</key><true/>
      <key>spriteSourceSize</key><string>{40,20}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>ui.png</string></dict>
</dict></plist>)";

class GraphicsTest : public enginetest::KernelFixture {
 protected:
  // The base step comes first because it creates tempDir_ and points FileUtils at it. Two tests
  // load kSheet at different scale factors under the same frame names, so a frame left in the
  // cache would show the other test's sizes (42 x 52 instead of 84 x 104).
  void SetUp() override {
    KernelFixture::SetUp();
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    ProtectedTexture::clearKey();
    useStandardWindow();
  }
  // Fills every channel of every pixel with 200, so a decoded image can be checked by its first
  // byte. A failed ASSERT leaves only this helper; the calling test goes on with the failure
  // recorded.
  void writePng(const std::string& relative, int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 200);
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), w, h, 8));
    fs::create_directories((tempDir_ / relative).parent_path());
    ASSERT_TRUE(image.saveToFile((tempDir_ / relative).string()));
  }
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // caller loads it; binary mode keeps the bytes as given.
  void put(const std::string& relative, const std::string& text) {
    fs::create_directories((tempDir_ / relative).parent_path());
    std::ofstream(tempDir_ / relative, std::ios::binary) << text;
  }
};

TEST_F(GraphicsTest, SheetFramesAreReadInPointsOnceAndSpritesShowThem) {
  // Set before the sheet is read, because pixels are turned into points with this factor: 80 x 100
  // becomes 40 x 50, the source size 84 x 104 becomes 42 x 52 and the 128 x 64 texture 64 x 32.
  Director::getInstance()->setContentScaleFactor(2);
  writePng("test/ui.png", 128, 64);
  put("test/ui.plist", kSheet);
  auto* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("test/ui.plist");
  cache->addSpriteFramesWithFile("test/ui.plist");  // a second add changes nothing
  EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
  SpriteFrame* tile = cache->getSpriteFrameByName("tile_1.png");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->getRect(), Rect(0, 0, 40, 50));
  EXPECT_EQ(tile->getOriginalSize(), Size(42, 52));
  ASSERT_NE(tile->getTexture(), nullptr);
  EXPECT_EQ(tile->getTexture()->getContentSize(), Size(64, 32));
  // Read through the second spelling of the keys; the offset {2,-2} halves to (1, -1).
  SpriteFrame* button = cache->getSpriteFrameByName("btn_normal.png");
  EXPECT_TRUE(button->isRotated());
  EXPECT_EQ(button->getOffset(), Vec2(1, -1));

  auto* sprite = Sprite::createWithSpriteFrameName("tile_1.png");
  ASSERT_NE(sprite, nullptr);
  // The sprite takes the untrimmed source size, 42 x 52, not the 40 x 50 rectangle in the texture.
  EXPECT_EQ(sprite->getContentSize(), Size(42, 52));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  sprite->setSpriteFrame("missing.png");
  EXPECT_EQ(sprite->getSpriteFrameName(), "tile_1.png") << "an unknown frame leaves it unchanged";
  // An unknown name gives no sprite at all here, whereas create() without a name gives a usable
  // node of zero size with no texture.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
  auto* empty = Sprite::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getContentSize(), Size::ZERO);
  EXPECT_EQ(empty->getTexture(), nullptr);

  auto* nine = Scale9Sprite::createWithSpriteFrameName("btn_normal.png");
  ASSERT_NE(nine, nullptr);
  // Without a preferred size the frame's own size counts: 40 x 20 pixels at factor 2. Once one is
  // set, changing the frame no longer resizes the node.
  EXPECT_EQ(nine->getContentSize(), Size(20, 10));
  nine->setPreferredSize(Size(120, 40));
  nine->setSpriteFrame("tile_1.png");
  EXPECT_EQ(nine->getContentSize(), Size(120, 40)) << "the preferred size stays";
  EXPECT_EQ(nine->getSpriteFrameName(), "tile_1.png");
}

TEST_F(GraphicsTest, ProtectedTextureNeedsTheWholeRightKey) {
  writePng("plain.png", 8, 4);
  const auto png = FileUtils::getInstance()->getDataFromFile("plain.png");
  const std::uint32_t key[4] = {0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};
  const auto packed = ProtectedTexture::pack(png, key);
  // The same packed bytes are used twice: decoded from memory below, and loaded from this file as
  // a sheet's texture.
  ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(packed, (tempDir_ / "sheet.ztex").string()));
  put("sheet.plist", kSheet);

  Image image;
  EXPECT_FALSE(image.initWithImageData(packed.data(), packed.size())) << "no key yet";
  // Sets parts 0 to 2 only; SetUp cleared the key, so the fourth is still absent.
  for (int i = 0; i < 3; ++i) ProtectedTexture::setKeyPart(i, key[i]);
  EXPECT_FALSE(image.initWithImageData(packed.data(), packed.size())) << "three parts are not enough";
  // Now all four parts are present but the last differs from the one used for packing, so this
  // checks the refusal of a wrong key rather than of an incomplete one.
  ProtectedTexture::setKeyPart(3, 0x55555555u);
  EXPECT_FALSE(image.initWithImageData(packed.data(), packed.size())) << "wrong key";
  EXPECT_GE(LogCapture::count("ProtectedTexture", 6), 3u);

  // A sheet whose texture fails still gives frames with their sizes.
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist", "sheet.ztex");
  // The key is still wrong at this point, so the texture is null. No scale factor is set in this
  // test, hence the full 84 x 104.
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("tile_1.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture(), nullptr);
  EXPECT_EQ(frame->getOriginalSize(), Size(84, 104));

  // Replacing the last part is enough, as the other three are kept; the Image that refused the
  // data three times can still decode it.
  ProtectedTexture::setKeyPart(3, key[3]);
  ASSERT_TRUE(image.initWithImageData(packed.data(), packed.size()));
  EXPECT_EQ(image.getWidth(), 8);
  EXPECT_EQ(image.getHeight(), 4);
  EXPECT_EQ(image.getData()[0], 200);
  EXPECT_FALSE(image.initWithImageData(png.data(), 10)) << "truncated data does not decode";
}

// The expected sizes follow from 0.6 of the font size per code point and 1.2 per line. "Hello" at
// 20 is 5 x 12 = 60 wide and 24 high; "ab\nabcd" is as wide as its longest line, 4 x 12 = 48, and
// two lines high.
TEST_F(GraphicsTest, LabelMetricsWrapAndShrink) {
  auto* label = Label::createWithTTF("Hello", "fonts/main.ttf", 20);
  EXPECT_EQ(label->getContentSize(), Size(60, 24));
  label->setString("ab\nabcd");
  EXPECT_EQ(label->getContentSize(), Size(48, 48));
  label->setString("Xin chào");  // code points, not bytes
  EXPECT_FLOAT_EQ(label->getContentSize().width, 96);

  label->setString("one two three");
  // A height of 0 lets the lines decide it: 2 x 24 = 48. The width of 100 holds 8 code points of
  // 12, so "one two" fits and "three" wraps; the reported width is the given 100, not that of the
  // text.
  label->setDimensions(100, 0);
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(label->getContentSize(), Size(100, 48));
  label->setLineBreakWithoutSpace(true);
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"one two ", "three"})) << "8 code points a line";

  label->setLineBreakWithoutSpace(false);
  label->enableWrap(false);
  label->setDimensions(60, 20);
  label->setOverflow(Label::Overflow::SHRINK);
  // 13 code points in 60 points: 60 / (13 * 0.6) = 7.69 -> 7.5 at most; 20 / 1.2 = 16.6 for the height.
  EXPECT_EQ(label->getRenderingFontSize(), 7.5f);
  EXPECT_EQ(label->getContentSize(), Size(60, 20));
  // Shrinking changes only the rendering size; the requested size stays, so a later layout starts
  // from it again.
  EXPECT_EQ(label->getFontSize(), 20);

  label->enableOutline(Color4B(1, 2, 3, 255));
  EXPECT_EQ(label->getOutlineSize(), Label::DEFAULT_OUTLINE_SIZE);
  label->enableShadow();
  EXPECT_TRUE(label->isShadowEnabled());
}

TEST_F(GraphicsTest, LabelShrinkEndsAtAnyFontSizeAndASizeThatIsNotPositiveLaysOutNothing) {
  // "Hello" in 100 x 20: the height allows 20 / 1.2 = 16.67, so 16.5 on the half-point grid.
  // "one two three" wrapped in 100 x 50: two lines up to 20.8 (21 wraps "one two" into 7 code
  // points, 2 lines of 25.2 points), so 20.5.
  struct Case {
    const char* text;
    float fontSize;
    Size dimensions;
    float rendered;
  };
  // The result must not depend on how far above the fitting size the request lies, and the search
  // must end. 3e38 is near the float maximum, so even multiplying it by 1.2 overflows; 16.5
  // already fits and is kept.
  for (const Case& c :
       {Case{"Hello", 20, Size(100, 20), 16.5f}, Case{"Hello", 1e7f, Size(100, 20), 16.5f},
        Case{"Hello", 3e38f, Size(100, 20), 16.5f}, Case{"Hello", 16.5f, Size(100, 20), 16.5f},
        Case{"one two three", 40, Size(100, 50), 20.5f}, Case{"one two three", 1e9f, Size(100, 50), 20.5f}}) {
    auto* label = Label::createWithTTF(c.text, "fonts/main.ttf", c.fontSize, c.dimensions);
    label->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(label->getRenderingFontSize(), c.rendered) << c.text << " at " << c.fontSize;
    EXPECT_EQ(label->getContentSize(), c.dimensions);
  }

  for (float fontSize :
       {0.0f, -4.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    for (auto overflow : {Label::Overflow::NONE, Label::Overflow::SHRINK}) {
      auto* label = Label::createWithTTF("Hello world", "fonts/main.ttf", 12, Size(100, 0));
      label->setOverflow(overflow);
      // The label is first laid out at a valid 12, so the new size has to drop the lines that
      // exist. The box keeps its width of 100 and a height of 0.
      label->setFontSize(fontSize);
      EXPECT_EQ(label->getStringNumLines(), 0) << fontSize;
      EXPECT_EQ(label->getContentSize(), Size(100, 0)) << fontSize;
    }
  }
  // A tiny size in a wide box keeps the text on one line.
  auto* label = Label::createWithTTF("Hello world", "fonts/main.ttf", 1e-30f, Size(100, 0));
  // At 1e-30 one line has room for about 1.7e32 code points, more than a 64-bit integer holds, so
  // the count per line must be bounded before it is used as one.
  EXPECT_EQ(label->getLines(), std::vector<std::string>{"Hello world"});
}

TEST_F(GraphicsTest, LayersDrawNodeProgressAndPrograms) {
  auto* layer = LayerColor::create(Color4B(0, 0, 0, 150));
  EXPECT_EQ(layer->getContentSize(), Size(480, 320));
  EXPECT_EQ(layer->getOpacity(), 150);
  EXPECT_EQ(layer->getAnchorPoint(), Vec2::ZERO);

  auto* draw = DrawNode::create();
  draw->drawSegment(Vec2(0, 0), Vec2(10, 0), 2, Color4F(1, 0, 0, 1));
  draw->drawSegment(Vec2(10, 0), Vec2(10, 10), 2, Color4F(1, 0, 0, 1));
  EXPECT_EQ(draw->getSegments().size(), 2u);
  draw->clear();
  EXPECT_TRUE(draw->getSegments().empty());

  auto* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  auto* bar = ProgressTimer::create(Sprite::create());
  bar->setType(ProgressTimer::Type::BAR);
  scene->addChild(bar);
  // Values above 100 are clamped, which the reset to 0 below then clears for the action.
  bar->setPercentage(120);
  EXPECT_EQ(bar->getPercentage(), 100);
  bar->setPercentage(0);
  bar->runAction(ProgressTo::create(0.1f, 100));
  // Ten steps of 0.025 s make 0.25 s, well past the action's 0.1 s, so it must have stopped
  // exactly at 100.
  stepFrames(10, 0.025f);
  EXPECT_EQ(bar->getPercentage(), 100.0f);

  // Uniform callbacks run whenever a node is drawn with the state.
  auto* program = GLProgram::createWithByteArrays("void main(){}", "uniform mat4 u_hsv;\nvoid main(){}");
  ASSERT_NE(program, nullptr);
  GLProgramCache::getInstance()->addGLProgram(program, "zo_hsv_program");
  auto* state = GLProgramState::create(GLProgramCache::getInstance()->getGLProgram("zo_hsv_program"));
  Mat4 m;
  // Row 0, column 3 lies at index 3 * 4 + 0 = 12 in column-major storage, which is why values[12]
  // is checked below.
  m.at(0, 3) = 0.5f;
  state->setUniformCallback("u_hsv", [m](GLProgram* p, GLProgramState::Uniform* u) {
    p->setUniformLocationWithMatrix4fv(u->location, m.m, 1);
  });
  auto* sprite = Sprite::create();
  sprite->setGLProgramState(state);
  scene->addChild(sprite);
  // Drops earlier uploads, so the two frames account for exactly two: one callback per drawn
  // frame.
  program->clearUploads();
  stepFrames(2);
  ASSERT_EQ(program->getUploads().size(), 2u);
  EXPECT_EQ(program->getUploads()[0].uniform, "u_hsv");
  EXPECT_EQ(program->getUploads()[0].values[12], 0.5f);

  GLProgram::setCompileFailureForTesting(true);
  LogCapture::clear();
  EXPECT_EQ(GLProgram::createWithByteArrays("void main(){}", "void main(){}"), nullptr);
  EXPECT_EQ(LogCapture::assertionCount(), 1u);
  // The switch is global; left on, every later program creation in the process would fail.
  GLProgram::setCompileFailureForTesting(false);
  GLProgramCache::getInstance()->reset();
}

}  // namespace
