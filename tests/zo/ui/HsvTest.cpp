/*
 * Checks colour tinting from the matrix arithmetic up to what a sprite uploads when it is drawn.
 * The first tests apply single matrices to known colours, the next combines them in a protocol
 * object that rebuilds its composite only after a change, and the sprite tests read the uploads
 * recorded by the shader program. The last one covers registering shaders by name and compiling
 * them again after the renderer is recreated.
 */
#include <zo/ui/ColorMatrix.hpp>
#include <zo/ui/HsvProgram.hpp>
#include <zo/ui/HsvProtocol.hpp>
#include <zo/ui/Scale9SpriteWithHsv.hpp>
#include <zo/ui/ShaderManager.hpp>

#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Scene.hpp>
#include <engine/Director.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

namespace zo {
namespace {

using engine::Mat4;
using Rgb = std::array<float, 3>;

Rgb tint(const Mat4& m, Rgb c) {
  Rgb out;
  transformRGB(m, c[0], c[1], c[2], out[0], out[1], out[2]);
  return out;
}

// The weighted sum that saturation 0 puts into each channel; pure red gives the red weight alone,
// 0.3086.
float luminance(Rgb c) { return kLuminanceRed * c[0] + kLuminanceGreen * c[1] + kLuminanceBlue * c[2]; }

void expectNear(const Mat4& actual, const Mat4& expected, float tolerance, const std::string& what) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << what << " entry " << i;
}

TEST(ColorMatrixTest, MapsKnownColours) {
  struct Case {
    const char* name;
    Mat4 matrix;
    Rgb in;
    Rgb out;
  };
  // Contrast scales the distance to 0.5: with factor 2, 0.75 becomes 0.5 + 2 * 0.25 = 1.0 and 0.25
  // becomes 0. Brightness adds, so 0.5 with -0.3 gives 0.2. The shear adds 0.5 * x + 0.25 * y to
  // z, so (1, 1, 0) ends with 0.75.
  const Case cases[] = {
      {"saturation 0 greys red by its luminance", createSaturationMatrix(0), {1, 0, 0}, {0.3086f, 0.3086f, 0.3086f}},
      {"saturation 1 is the identity", createSaturationMatrix(1), {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
      {"brightness 0.2 lifts each channel", createBrightnessMatrix(0.2f), {0.5f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f}},
      {"brightness per channel", createBrightnessMatrix(0.1f, 0.2f, -0.3f), {0.5f, 0.5f, 0.5f}, {0.6f, 0.7f, 0.2f}},
      {"contrast 0 gives mid grey", createContrastMatrix(0), {0.9f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.5f}},
      {"contrast 2 doubles the distance to mid grey",
       createContrastMatrix(2),
       {0.75f, 0.5f, 0.25f},
       {1.0f, 0.5f, 0.0f}},
      {"contrast per channel", createContrastMatrix(0, 1, 2), {0.9f, 0.9f, 0.75f}, {0.5f, 0.9f, 1.0f}},
      {"hue 120 keeps grey", createHueMatrix(120), {0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}},
      {"shear moves z by x and y", createShearZMatrix(0.5f, 0.25f), {1, 1, 0}, {1, 1, 0.75f}},
  };
  for (const auto& c : cases) {
    const Rgb out = tint(c.matrix, c.in);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-5f) << c.name << " channel " << i;
  }
}

TEST(ColorMatrixTest, HueRotationKeepsLuminanceAndComesFullCircle) {
  expectNear(createHueMatrix(360), Mat4::identity(), 1e-5f, "hue 360");
  expectNear(createHueMatrix(0), Mat4::identity(), 1e-6f, "hue 0");
  // The fixed seed repeats the same colours and angles on each run of a build, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 50; ++i) {
    const Rgb c{unit(random), unit(random), unit(random)};
    const float degrees = unit(random) * 360;
    EXPECT_NEAR(luminance(tint(createHueMatrix(degrees), c)), luminance(c), 1e-5f) << "hue " << degrees;
  }
  // A rotation of a saturated colour leaves the unit cube: the shader clamps what it outputs.
  const Rgb turned = tint(createHueMatrix(180), {1, 0, 0});
  EXPECT_LT(std::min({turned[0], turned[1], turned[2]}), 0.0f);
}

// updateMatrix() returns true only when it rebuilt the composite. The first call always builds it;
// after that a setter has to change a value.
TEST(HsvProtocolTest, RebuildsLazilyInContrastBrightnessSaturationHueOrder) {
  HsvProtocol hsv;
  EXPECT_TRUE(hsv.updateMatrix()) << "the first update builds the composite";
  expectNear(hsv.getHsvMatrix(), Mat4::identity(), 1e-6f, "fresh");
  EXPECT_FALSE(hsv.updateMatrix());

  // These are the values a fresh object already holds, so setting them must not mark the composite
  // as changed.
  hsv.setSaturation(1.0f);
  hsv.setHue(0.0f);
  EXPECT_FALSE(hsv.updateMatrix()) << "unchanged values rebuild nothing";

  hsv.setHue(90);
  hsv.setSaturation(0.5f);
  hsv.setBrightness(0.1f);
  hsv.setContrast(0.8f);
  EXPECT_TRUE(hsv.updateMatrix());
  // The rightmost factor acts on a colour first: hue, then saturation, brightness and contrast.
  // Matrix products depend on their order, so swapping factors would generally give another tint.
  const Mat4 expected =
      createContrastMatrix(0.8f) * createBrightnessMatrix(0.1f) * createSaturationMatrix(0.5f) * createHueMatrix(90);
  expectNear(hsv.getHsvMatrix(), expected, 1e-6f, "composite");
  // The tint never touches alpha: the last row stays (0, 0, 0, 1).
  for (int column = 0; column < 4; ++column) EXPECT_EQ(hsv.getHsvMatrix().at(3, column), column == 3 ? 1.0f : 0.0f);
}

struct HsvSpriteTest : ::testing::Test {
  engine::testing::Driver driver;

  // Image names such as "test/plain.png" are looked up under this folder, which the build supplies
  // through the macro.
  void SetUp() override { driver.setResourceRoot(std::string(ZO_SOURCE_DIR) + "/tests/zo/ui/assets/"); }

  // An upload of the wrong length fails the expectation, and the second loop bound keeps a short
  // one from being read past its end.
  static Mat4 uploaded(const engine::GLProgram::Upload& upload) {
    Mat4 m;
    EXPECT_EQ(upload.values.size(), 16u);
    for (std::size_t i = 0; i < 16 && i < upload.values.size(); ++i) m.m[i] = upload.values[i];
    return m;
  }
  // Keeps only the tint matrix, since the program's list can hold uploads of other uniforms too.
  static std::vector<engine::GLProgram::Upload> hsvUploads(engine::GLProgram* program) {
    std::vector<engine::GLProgram::Upload> out;
    for (const auto& upload : program->getUploads()) {
      if (upload.uniform == kHsvUniformName) out.push_back(upload);
    }
    return out;
  }
};

TEST_F(HsvSpriteTest, DrawsWithItsOwnStateAndUploadsItsMatrix) {
  auto* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  auto* sprite = Scale9SpriteWithHsv::create("test/plain.png");
  ASSERT_NE(sprite, nullptr);
  scene->addChild(sprite);
  engine::GLProgramState* state = sprite->getGLProgramState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state, sprite->getHsvProgramState());
  engine::GLProgram* program = state->getGLProgram();
  EXPECT_EQ(program, engine::GLProgramCache::getInstance()->getGLProgram(kHsvProgramName));

  // The tint depends on the sprite's own program state, so an attempt to swap in a stock one
  // leaves the state as it was.
  sprite->setGLProgramState(
      engine::GLProgramState::getOrCreateWithGLProgramName(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  EXPECT_EQ(sprite->getGLProgramState(), state) << "other states are refused";

  // Cleared before the frame, so exactly one recorded matrix means one upload for one drawn
  // sprite.
  program->clearUploads();
  sprite->setSaturation(0);
  driver.step();
  auto uploads = hsvUploads(program);
  ASSERT_EQ(uploads.size(), 1u);
  expectNear(uploaded(uploads[0]), createSaturationMatrix(0), 1e-6f, "grey");

  // Two sprites share the program but each uploads its own matrix.
  auto* plain = Scale9SpriteWithHsv::create();
  ASSERT_NE(plain, nullptr);
  scene->addChild(plain);
  EXPECT_EQ(plain->getGLProgramState()->getGLProgram(), program);
  // Separate states on one program are what let two sprites carry different tints.
  EXPECT_NE(plain->getGLProgramState(), state);
  program->clearUploads();
  driver.step();
  uploads = hsvUploads(program);
  ASSERT_EQ(uploads.size(), 2u);
  // Uploads come in drawing order, so index 1 belongs to the sprite added second. Its identity
  // matrix shows that the grey tint of the first did not carry over.
  expectNear(uploaded(uploads[1]), Mat4::identity(), 1e-6f, "fresh sprite");
}

TEST_F(HsvSpriteTest, CreationFormsAndFailures) {
  // A missing file, an unknown frame name and a null frame each give null, not a half-made sprite.
  EXPECT_EQ(Scale9SpriteWithHsv::create("test/missing.png"), nullptr);
  EXPECT_EQ(Scale9SpriteWithHsv::createWithSpriteFrameName("nothing.png"), nullptr);
  EXPECT_EQ(Scale9SpriteWithHsv::createWithSpriteFrame(nullptr), nullptr);
  auto* part = Scale9SpriteWithHsv::create("test/plain.png", engine::Rect(0, 0, 4, 2));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->getOriginalSize(), engine::Size(4, 2));
  EXPECT_NE(part->getHsvProgramState(), nullptr);

  // A program that does not compile leaves the sprite without a state: it is made, not drawn.
  engine::GLProgramCache::getInstance()->reset();
  engine::GLProgram::setCompileFailureForTesting(true);
  auto* broken = Scale9SpriteWithHsv::create();
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->getGLProgramState(), nullptr);
  EXPECT_GE(driver.assertionCount(), 1u);
}

TEST_F(HsvSpriteTest, ShaderManagerKeepsTheFirstOfANameAndRebuildsAfterALostContext) {
  auto& manager = ShaderManager::getInstance();
  const std::string name = "test_shader_rebuild";
  // The manager is a singleton that outlives the test, so the name may already be registered when
  // the test is repeated in one process.
  if (!manager.isAdded(name)) manager.addShader(name, "void main() {} // first", "void main() {}");
  driver.clearLogs();
  // A second shader under a known name records an assertion and is ignored, so the source checked
  // below is still the first.
  manager.addShader(name, "void main() {} // second", "void main() {}");
  EXPECT_EQ(driver.assertionCount(), 1u);
  engine::GLProgram* program = manager.getProgram(name);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->getVertexSource(), "void main() {} // first");

  EXPECT_EQ(manager.getProgram("test_unknown"), nullptr);
  EXPECT_EQ(manager.createProgramState("test_unknown"), nullptr);
  // One assertion from the duplicate name plus one from each of the two unknown lookups makes
  // three.
  EXPECT_EQ(driver.assertionCount(), 3u);

  engine::GLProgram* hsv = createHsvProgramState()->getGLProgram();
  // Compared as a difference, because the program may have been compiled more than once before
  // this point.
  const int compiled = program->getTimesCompiled();
  // Programs are compiled again in place: the pointers taken earlier stay in use, and new states
  // can still be made from the name.
  driver.fireRendererRecreated();
  EXPECT_TRUE(program->isLinked());
  EXPECT_TRUE(hsv->isLinked());
  EXPECT_EQ(program->getTimesCompiled(), compiled + 1);
  EXPECT_NE(manager.createProgramState(name), nullptr);
}

}  // namespace
}  // namespace zo
