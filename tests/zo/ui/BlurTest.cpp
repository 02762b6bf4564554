// The CPU tent blur and transpose, and the GPU blur programs' texts (compiled by GL).
#include <zo/ui/BlurShaders.hpp>
#include <zo/ui/ImageBlur.hpp>

#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/Image.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace zo {
namespace {

// A w x h image whose red channel is `red` (row by row), green and blue 0, alpha `alpha`.
engine::Image* image(int w, int h, const std::vector<int>& red, std::uint8_t alpha = 255) {
  // Four bytes per pixel, in the order red, green, blue, alpha. `red` must hold w * h values from
  // 0 to 255, since the cast keeps the low eight bits alone.
  std::vector<std::uint8_t> px;
  for (int v : red) px.insert(px.end(), {static_cast<std::uint8_t>(v), 0, 0, alpha});
  auto* i = new engine::Image();
  i->initWithRawData(px.data(), px.size(), w, h, 8, false);
  // The reference made by `new` passes to the caller, who ends it with release().
  return i;
}

// Channel `c` (0 red to 3 alpha) of each pixel in memory order. The bound p + 3 keeps the read
// inside the data even if its size were not a multiple of four.
std::vector<int> channel(const engine::Image* i, int c) {
  std::vector<int> out;
  for (std::size_t p = 0; p + 3 < i->getData().size(); p += 4)
    out.push_back(i->getData()[p + static_cast<std::size_t>(c)]);
  return out;
}

// The expected values fit the weights 1 2 3 2 1 for radius 2, divided by the sum of those that
// fall inside the row. The spike gives 255 * 1 / 9 = 28, 255 * 2 / 9 = 56 and 255 * 3 / 9 = 85,
// which comes out as 84 because the reciprocal of 9 is itself rounded down.
TEST(TentBlurTest, RowResultsRoundedDownThroughTheReciprocals) {
  struct Case {
    const char* what;
    std::vector<int> in;
    std::size_t radius;
    std::vector<int> out;
  };
  const std::vector<int> spike = {0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0};
  // In a row of 255 the rounding depends on the weight sum alone. Under radius 2 the border pixel
  // has 3 + 2 + 1 = 6, its neighbour 8 and an inner pixel 9. The reciprocal of 8 is exact in
  // binary, hence 255 there and 254 elsewhere. Under radius 1 the sums are 3 at the border and 4
  // inside, which is why the inner pixels keep 255.
  const std::vector<int> full(9, 255);
  const Case cases[] = {
      {"a single pixel under radius 2", spike, 2, {0, 0, 0, 28, 56, 84, 56, 28, 0, 0, 0}},
      {"255 under radius 2: 254, but 255 at the second pixel from each border",
       full,
       2,
       {254, 255, 254, 254, 254, 254, 254, 255, 254}},
      {"255 under radius 1: kept inside, 254 at the borders", full, 1, {254, 255, 255, 255, 255, 255, 255, 255, 254}},
      {"radius 0 is the identity", {3, 200, 17, 90}, 0, {3, 200, 17, 90}},
      {"a row shorter than 2r + 1 blurs with r cut to (n - 1) / 2", {255, 255, 255}, 5, {254, 255, 254}},
      {"two pixels: r cut to 0", {10, 250}, 3, {10, 250}},
  };
  for (const Case& c : cases) {
    // Alpha 7 goes in so that the check for 255 can tell an alpha that was written from one that
    // was copied.
    engine::Image* row = image(static_cast<int>(c.in.size()), 1, c.in, 7);
    image::tentBlur1D(row, c.radius, 1);
    EXPECT_EQ(channel(row, 0), c.out) << c.what;
    EXPECT_EQ(channel(row, 3), std::vector<int>(c.in.size(), 255)) << c.what << ": the blurred image is opaque";
    row->release();
  }
}

TEST(TentBlurTest, ColumnsBlurLikeRowsAndSinglePixelsStayAsTheyAre) {
  // The same spike as in the row test, stood upright: an image one pixel wide is blurred along its
  // height and must give the same numbers.
  engine::Image* column = image(1, 11, {0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0});
  image::tentBlur1D(column, 2, 1);
  EXPECT_EQ(channel(column, 0), (std::vector<int>{0, 0, 0, 28, 56, 84, 56, 28, 0, 0, 0}));
  column->release();
  // Alpha 9 survives here, while the rows above become opaque even at radius 0: a single pixel is
  // left wholly untouched.
  engine::Image* one = image(1, 1, {200}, 9);
  image::tentBlur1D(one, 2, 3);
  EXPECT_EQ(channel(one, 0), std::vector<int>{200});
  EXPECT_EQ(channel(one, 3), std::vector<int>{9});
  one->release();
}

TEST(TentBlurTest, TransposeSwapsRowsAndColumnsInBlocks) {
  const std::vector<std::uint32_t> source = {1, 2, 3, 4, 5, 6};  // 3 wide, 2 high
  std::vector<std::uint32_t> turned(6), back(6);
  // The sizes are those of the source, so the way back is called with 2 and 3 in place of 3 and 2.
  image::transpose(source.data(), turned.data(), 3, 2);
  EXPECT_EQ(turned, (std::vector<std::uint32_t>{1, 4, 2, 5, 3, 6}));  // row y is the source's column y
  image::transpose(turned.data(), back.data(), 2, 3);
  EXPECT_EQ(back, source);
  // Larger than a block on both sides, not square.
  std::vector<std::uint32_t> big(37 * 53), bigTurned(big.size()), bigBack(big.size());
  // The multiplier is odd, so the products differ modulo 2^32 and no two of the 1961 pixels are
  // alike; a misplaced one cannot go unnoticed.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint32_t>(i * 2654435761u);
  image::transpose(big.data(), bigTurned.data(), 37, 53);
  // Source column 5, row 40 is index 40 * 37 + 5 = 1485 and must land in column 40, row 5, index 5
  // * 53 + 40 = 305. The round trip alone would not notice two errors that cancel out.
  EXPECT_EQ(bigTurned[5 * 53 + 40], big[40 * 37 + 5]);
  image::transpose(bigTurned.data(), bigBack.data(), 53, 37);
  EXPECT_EQ(bigBack, big);
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Adds up the factors that follow a closing bracket, as in ") * 0.25;", which is how the fragment
// text weights its texture reads. A sum of 1 means the blur keeps the brightness. The pattern
// takes plain decimals, so a weight printed with an exponent would be missed.
double weightSum(const std::string& fragment) {
  static const std::regex weight(R"(\) \* ([0-9.]+);)");
  double sum = 0;
  for (std::sregex_iterator it(fragment.begin(), fragment.end(), weight), end; it != end; ++it)
    sum += std::stod((*it)[1]);
  return sum;
}

TEST(BlurShaderTest, TextsMergeTapsForLinearSamplingAndNameTheirProgram) {
  // A linear sampler can read two neighbouring texels at once from a point between them. Radius 4
  // has four texels on each side, read as two pairs, so 2 * 2 + 1 = 5 reads and four varying
  // coordinates; the centre uses v_texCoord itself.
  const std::string vertex = createBlurVertexShader(false, 512, 4, true, 2.0f);
  const std::string fragment = createBlurFragmentShader(4, true, 2.0f);
  // Four taps merged into two on each side: five texture reads.
  EXPECT_EQ(count(fragment, "texture2D("), 5u);
  EXPECT_EQ(count(vertex, "v_blurTexCoords["), 5u);  // the declaration and four assignments
  EXPECT_NE(vertex.find("varying vec2 v_blurTexCoords[4];\n"), std::string::npos);
  // Farthest negative first; x moves, in texture units of the size.
  const std::regex first(R"(    v_blurTexCoords\[0\] = v_texCoord \+ vec2\(-3\.[0-9]{10} / 512\.0, 0\.0\);\n)");
  EXPECT_TRUE(std::regex_search(vertex, first)) << vertex;
  // The outermost pair is texels 3 and 4, so its shared point lies between them at 3.something.
  // The exact place depends on the weights, so the pattern leaves the ten decimals open.
  const std::regex last(R"(    v_blurTexCoords\[3\] = v_texCoord \+ vec2\( 3\.[0-9]{10} / 512\.0, 0\.0\);\n)");
  EXPECT_TRUE(std::regex_search(vertex, last)) << vertex;
  // The vertical variant moves the same offset from x to y.
  EXPECT_NE(createBlurVertexShader(true, 256, 4, true, 2.0f).find("vec2(0.0, -3."), std::string::npos);
  EXPECT_NEAR(weightSum(fragment), 1.0, 1e-8);
  // Without merging (odd radius, or not linear): one read per texel.
  EXPECT_EQ(count(createBlurFragmentShader(3, true, 2.0f), "texture2D("), 7u);
  // Radius 4 could be merged but the sampler is not linear, so the count is the full 2 * 4 + 1 =
  // 9.
  EXPECT_EQ(count(createBlurFragmentShader(4, false, 2.0f), "texture2D("), 9u);
  EXPECT_NEAR(weightSum(createBlurFragmentShader(3, false, 1.5f)), 1.0, 1e-8);
  // Radius 0: the centre alone, no array.
  const std::string centre = createBlurFragmentShader(0, false, 1.0f);
  EXPECT_EQ(count(centre, "texture2D("), 1u);
  // Both texts are searched together, since a varying left in one of them would not match the
  // other.
  EXPECT_EQ(count(centre + createBlurVertexShader(false, 64, 0, false, 1.0f), "v_blurTexCoords"), 0u);
  EXPECT_NEAR(weightSum(centre), 1.0, 1e-12);
}

TEST(BlurShaderTest, AStandardDeviationThatIsNotPositiveIsRefused) {
  engine::testing::Driver driver;
  EXPECT_EQ(createBlurFragmentShader(2, false, 0.0f), "");
  EXPECT_EQ(createBlurVertexShader(false, 64, 2, false, -1.0f), "");
  EXPECT_EQ(createHorizontalBlurProgram(64, 2, false, 0.0f), nullptr);
  // One assertion for each of the three calls: a refused call reports once and returns an empty
  // text or a null program.
  EXPECT_EQ(driver.assertionCount(), 3u);
}

TEST(BlurShaderTest, EveryGeneratedProgramCompilesAndLinksOnTheGpu) {
  engine::testing::Driver driver;
  // Compiling needs a real GL context, so the test stops here if the driver cannot provide one.
  ASSERT_TRUE(driver.enablePixels()) << driver.pixelsUnavailableReason();
  for (std::size_t radius = 0; radius <= 8; ++radius) {
    for (bool linear : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "radius " << radius << (linear ? " linear" : ""));
      engine::GLProgram* h = createHorizontalBlurProgram(512, radius, linear, 2.0f);
      engine::GLProgram* v = createVerticalBlurProgram(256, radius, linear, 2.0f);
      ASSERT_NE(h, nullptr);
      ASSERT_NE(v, nullptr);
      EXPECT_TRUE(h->isUsable());
      EXPECT_TRUE(v->isUsable());
    }
  }
  EXPECT_EQ(driver.assertionCount(), 0u);
  // The cache key is built from the arguments: size 512, radius 4, linear 1 and the deviation with
  // six decimals. The loop made this program at radius 4 with linear sampling; a change of the
  // key's format or of the loop's values has to be followed here.
  EXPECT_NE(engine::GLProgramCache::getInstance()->getGLProgram("zo_horizontal_blur_512_4_1_2.000000"), nullptr);
}

}  // namespace
}  // namespace zo
