/*
 * Writes the GLSL texts of a one-axis Gaussian blur and registers them as programs. `kernel`
 * computes the taps of one side, the vertex text turns their offsets into texture coordinates, and
 * the fragment text sums the samples with the matching weights. Both texts compute the kernel from
 * the same radius, sampling mode and sigma and must agree on the number and order of taps.
 * Finished programs are kept by the shader manager under a name made from the parameters.
 */
#include <zo/ui/BlurShaders.hpp>
#include <zo/ui/ShaderManager.hpp>

#include <cmath>
#include <cstdio>
#include <vector>

#include <engine/Log.hpp>

namespace zo {
namespace {

// The taps of one side: offsets (in texels) and weights, nearest first; and the centre weight.
struct Kernel {
  std::vector<double> offsets;
  std::vector<double> weights;
  double centre = 1;
};

// Radius 2 with sigma 1 gives normalised weights of about 0.4026, 0.2442 and 0.0545. With linear
// sampling the last two merge into one tap at offset 1.182 with weight 0.2987, and 0.4026 + 2 *
// 0.2987 is 1 again.
Kernel kernel(std::size_t radius, bool linear, float sigma) {
  std::vector<double> w(radius + 1);
  double sum = 0;
  for (std::size_t i = 0; i <= radius; ++i) {
    const double x = static_cast<double>(i) / sigma;
    w[i] = (0.3989423 / sigma) * std::exp(-0.5 * x * x);
    // A side weight counts twice because it is used on both sides of the centre.
    sum += i == 0 ? w[i] : 2 * w[i];
  }
  for (double& v : w) v /= sum;
  Kernel k;
  k.centre = w[0];
  // Pairs are (1, 2), (3, 4) and so on. An odd radius would leave the farthest texel without a
  // partner, so it gets one tap per texel even when linear sampling is asked for.
  if (linear && radius % 2 == 0) {
    for (std::size_t a = 1; a < radius; a += 2) {
      const std::size_t b = a + 1;
      // The weighted mean of the two positions: a linearly filtered read there mixes both texels
      // in the ratio of their weights. This needs a texture with linear filtering.
      k.offsets.push_back((w[a] * static_cast<double>(a) + w[b] * static_cast<double>(b)) / (w[a] + w[b]));
      k.weights.push_back(w[a] + w[b]);
    }
  } else {
    for (std::size_t i = 1; i <= radius; ++i) {
      k.offsets.push_back(static_cast<double>(i));
      k.weights.push_back(w[i]);
    }
  }
  return k;
}

std::string format(const char* pattern, auto... values) {
  // The first call only measures. The second is told one character more than the string's size,
  // for the terminating zero.
  const int n = std::snprintf(nullptr, 0, pattern, values...);
  std::string out(static_cast<std::size_t>(n), '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, values...);
  return out;
}

bool validSigma(float sigma) {
  ENGINE_ASSERT(sigma > 0, "a blur's standard deviation must be positive");
  return sigma > 0;
}

const char* const kPrecision = "#ifdef GL_ES\nprecision mediump float;\n#endif\n";

std::string varyings(std::size_t taps) {
  std::string out = "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n";
  // With radius 0 there are no side taps, and GLSL does not allow an array of length zero.
  if (taps > 0) out += format("varying vec2 v_blurTexCoords[%zu];\n", taps);
  return out;
}

engine::GLProgram* program(const char* nameFormat, bool vertical, std::size_t size, std::size_t radius, bool linear,
                           float sigma) {
  if (!validSigma(sigma)) return nullptr;
  // Size 512, radius 4, linear sampling and sigma 2 give "zo_horizontal_blur_512_4_1_2.000000".
  // The direction is not among the values, so the two patterns themselves must differ.
  const std::string name = format(nameFormat, size, radius, linear ? 1 : 0, static_cast<double>(sigma));
  auto& manager = ShaderManager::getInstance();
  // The texts are built only when the name is new.
  if (!manager.isAdded(name)) {
    manager.addShader(name, createBlurVertexShader(vertical, size, radius, linear, sigma),
                      createBlurFragmentShader(radius, linear, sigma));
  }
  return manager.getProgram(name);
}

}  // namespace

std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius, bool linearSampling,
                                   float sigma) {
  if (!validSigma(sigma)) return {};
  const Kernel k = kernel(radius, linearSampling, sigma);
  const std::size_t n = k.offsets.size();
  std::string text = "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n";
  text += kPrecision;
  text += varyings(2 * n);
  text +=
      "void main() {\n    gl_Position = u_PMatrix * a_position;\n    v_fragmentColor = a_color;\n"
      "    v_texCoord = a_texCoord;\n";
  auto assign = [&](std::size_t element, double offset) {
    // Dividing by the size turns texels into texture coordinates. The ".0" is needed because GLSL
    // ES 1.00 does not convert integers to floats: offset -2 at size 256 becomes "-2.0000000000 /
    // 256.0".
    const std::string moving = format("%13.10f / %zu.0", offset, size);
    const std::string x = vertical ? "0.0" : moving, y = vertical ? moving : "0.0";
    text += format("    v_blurTexCoords[%zu] = v_texCoord + vec2(%s, %s);\n", element, x.c_str(), y.c_str());
  };
  // The negative side from the farthest to the nearest, then the positive side outwards.
  for (std::size_t i = 0; i < n; ++i) assign(i, -k.offsets[n - 1 - i]);
  // With two taps a side, elements 0 and 1 hold the far and near negative offsets, 2 and 3 the
  // near and far positive ones.
  for (std::size_t i = 0; i < n; ++i) assign(n + i, k.offsets[i]);
  text += "}\n";
  return text;
}

std::string createBlurFragmentShader(std::size_t radius, bool linearSampling, float sigma) {
  if (!validSigma(sigma)) return {};
  const Kernel k = kernel(radius, linearSampling, sigma);
  const std::size_t n = k.offsets.size();
  std::string text = kPrecision;
  text += varyings(2 * n);
  text += "void main() {\n    vec4 sum = vec4(0.0);\n";
  auto tap = [&](const std::string& at, double weight) {
    text += format("    sum += texture2D(u_texture0, %s) * %.10f;\n", at.c_str(), weight);
  };
  // The weights are read backwards here to match the vertex text, whose first element is the
  // farthest negative sample.
  for (std::size_t i = 0; i < n; ++i) tap(format("v_blurTexCoords[%zu]", i), k.weights[n - 1 - i]);
  tap("v_texCoord", k.centre);
  for (std::size_t i = 0; i < n; ++i) tap(format("v_blurTexCoords[%zu]", n + i), k.weights[i]);
  text += "    gl_FragColor = sum * v_fragmentColor;\n}\n";
  return text;
}

engine::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling, float sigma) {
  // The pattern's placeholders must keep the order and types of the values `program` passes: size,
  // radius, the linear flag as an int, and sigma as a double.
  return program("zo_horizontal_blur_%zu_%zu_%d_%.6f", false, size, radius, linearSampling, sigma);
}

engine::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling, float sigma) {
  return program("zo_vertical_blur_%zu_%zu_%d_%.6f", true, size, radius, linearSampling, sigma);
}

}  // namespace zo
