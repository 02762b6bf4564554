#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class Image;
}

namespace zo::image {

/// Blurs an RGBA image (top row first) in place with a separable integer tent filter of radius r,
/// `passes` times along the rows, then `passes` times along the columns. Each pass costs the same
/// for any radius (running sums). Outputs are rounded down through a table of reciprocals, so a
/// uniform area of 255 becomes 254 where the kernel's weight sum is not a power of two; the alpha
/// of the result is 255. A side shorter than 2r + 1 is blurred with the radius cut to
/// (length - 1) / 2 along it; a side of one pixel is left as it is.
void tentBlur1D(engine::Image* image, std::size_t radius, std::size_t passes);

/// destination[x * height + y] := source[y * width + x] for 32-bit pixels, in blocks of at most
/// 16 x 16 so that both sides are read and written close together.
void transpose(const std::uint32_t* source, std::uint32_t* destination, std::size_t width, std::size_t height);

}  // namespace zo::image
