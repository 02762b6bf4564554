/*
 * Builds colour transforms by starting from an identity matrix and overwriting the entries that
 * differ. Row i yields output component i, and column 3 holds the constant offsets. The hue matrix
 * is composed from the rotations and the shear, and uses transformRGB to measure the luminance
 * direction halfway through.
 */
#include <zo/ui/ColorMatrix.hpp>

#include <cmath>

namespace zo {
namespace {

using engine::Mat4;

// Right-handed rotations acting on column vectors.
Mat4 rotationX(float a) {
  Mat4 m;
  m.at(1, 1) = std::cos(a);
  m.at(1, 2) = -std::sin(a);
  m.at(2, 1) = std::sin(a);
  m.at(2, 2) = std::cos(a);
  return m;
}

Mat4 rotationY(float a) {
  Mat4 m;
  m.at(0, 0) = std::cos(a);
  m.at(0, 2) = std::sin(a);
  m.at(2, 0) = -std::sin(a);
  m.at(2, 2) = std::cos(a);
  return m;
}

Mat4 rotationZ(float a) {
  Mat4 m;
  m.at(0, 0) = std::cos(a);
  m.at(0, 1) = -std::sin(a);
  m.at(1, 0) = std::sin(a);
  m.at(1, 1) = std::cos(a);
  return m;
}

}  // namespace

Mat4 createHueMatrix(float degrees) {
  // Turn the grey axis onto Z, shear so that planes of equal luminance are perpendicular to it,
  // rotate about Z, and undo the shear and the turn.
  Mat4 m;
  // Multiplying on the left makes the steps act on a colour in the order written. 45 degrees about
  // X takes (1, 1, 1) to (1, 0, 1.414), and -35.26 degrees about Y takes that to (0, 0, 1.732).
  m = rotationX(0.7853982f) * m;
  m = rotationY(-0.6154797f) * m;
  float lx = 0, ly = 0, lz = 0;
  transformRGB(m, kLuminanceRed, kLuminanceGreen, kLuminanceBlue, lx, ly, lz);
  // After this shear z equals luminance divided by lz, so the rotation about Z cannot change
  // luminance.
  m = createShearZMatrix(lx / lz, ly / lz) * m;
  m = rotationZ(degrees * 0.017453292f) * m;
  m = createShearZMatrix(-lx / lz, -ly / lz) * m;
  m = rotationY(0.6154797f) * m;
  m = rotationX(-0.7853982f) * m;
  return m;
}

Mat4 createSaturationMatrix(float s) {
  // The three weights sum to 1, so each row does too and greys stay unchanged for any s. With s =
  // 0 pure red (1, 0, 0) becomes (0.3086, 0.3086, 0.3086).
  const float r = (1 - s) * kLuminanceRed;
  const float g = (1 - s) * kLuminanceGreen;
  const float b = (1 - s) * kLuminanceBlue;
  Mat4 m;
  m.at(0, 0) = r + s;
  m.at(1, 0) = r;
  m.at(2, 0) = r;
  m.at(0, 1) = g;
  m.at(1, 1) = g + s;
  m.at(2, 1) = g;
  m.at(0, 2) = b;
  m.at(1, 2) = b;
  m.at(2, 2) = b + s;
  return m;
}

Mat4 createBrightnessMatrix(float b) { return createBrightnessMatrix(b, b, b); }

Mat4 createBrightnessMatrix(float r, float g, float b) {
  Mat4 m;
  m.at(0, 3) = r;
  m.at(1, 3) = g;
  m.at(2, 3) = b;
  return m;
}

Mat4 createContrastMatrix(float c) { return createContrastMatrix(c, c, c); }

Mat4 createContrastMatrix(float r, float g, float b) {
  Mat4 m;
  m.at(0, 0) = r;
  m.at(1, 1) = g;
  m.at(2, 2) = b;
  // The offset makes 0.5 the fixed point: with r = 2, 0.5 stays 0.5 and 0.75 becomes 2 * 0.75 -
  // 0.5 = 1.
  m.at(0, 3) = (1 - r) * 0.5f;
  m.at(1, 3) = (1 - g) * 0.5f;
  m.at(2, 3) = (1 - b) * 0.5f;
  return m;
}

Mat4 createShearZMatrix(float x, float y) {
  Mat4 m;
  m.at(2, 0) = x;
  m.at(2, 1) = y;
  return m;
}

void transformRGB(const Mat4& matrix, float r, float g, float b, float& outR, float& outG, float& outB) {
  float out[4];
  matrix.transformVector(r, g, b, 1, out);
  outR = out[0];
  outG = out[1];
  outB = out[2];
}

}  // namespace zo
