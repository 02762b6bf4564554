#pragma once

#include <cstddef>
#include <string>

namespace engine {
class GLProgram;
}

namespace zo {

/// Gaussian blur along one axis on the GPU, as GLSL ES 1.00 texts for the shader manager. The
/// kernel has radius r and standard deviation sigma (weights normalised to sum to 1). With linear
/// sampling and an even radius, neighbouring taps are merged in pairs read between the two texels.
/// Radius 0 is the centre tap alone. Sigma <= 0 is refused (assertion line; empty text, no program).

/// The program "zo_horizontal_blur_<size>_<r>_<linear 0/1>_<sigma, 6 decimals>", added to the
/// shader manager on first use; `size` is the texture's width in pixels.
engine::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling, float sigma);
/// The same along y ("zo_vertical_blur_..."); `size` is the texture's height.
engine::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linearSampling, float sigma);

/// The vertex text: the sample coordinates, nearest to farthest on each side.
std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius, bool linearSampling,
                                   float sigma);
/// The fragment text: the weighted sum of the samples times the vertex colour.
std::string createBlurFragmentShader(std::size_t radius, bool linearSampling, float sigma);

}  // namespace zo
