#include <zo/ui/ImageBlur.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

#include <engine/Image.hpp>

namespace zo::image {
namespace {

constexpr std::size_t kBlock = 16;

void transposeRange(const std::uint32_t* source, std::uint32_t* destination, std::size_t width, std::size_t height,
                    std::size_t row0, std::size_t row1, std::size_t col0, std::size_t col1) {
  const std::size_t rows = row1 - row0, cols = col1 - col0;
  if (rows <= kBlock && cols <= kBlock) {
    for (std::size_t y = row0; y < row1; ++y) {
      for (std::size_t x = col0; x < col1; ++x) destination[x * height + y] = source[y * width + x];
    }
    return;
  }
  // The longer range is halved first.
  if (rows >= cols) {
    const std::size_t mid = row0 + rows / 2;
    transposeRange(source, destination, width, height, row0, mid, col0, col1);
    transposeRange(source, destination, width, height, mid, row1, col0, col1);
  } else {
    const std::size_t mid = col0 + cols / 2;
    transposeRange(source, destination, width, height, row0, row1, col0, mid);
    transposeRange(source, destination, width, height, row0, row1, mid, col1);
  }
}

// One row pass over n pixels of radius r (2r + 1 <= n): the sums T(x) of in(j) x (r + 1 - |j - x|)
// over the j of the row, from prefix sums P and the running second difference, times the
// reciprocal of the weight sum of the m(x) pixels inside the row.
class RowBlur {
 public:
  RowBlur(std::size_t n, std::size_t r) : n_(n), r_(r), prefix_(n + 1), out_(n) {
    // S(m): the first m terms of 1, 2, ..., r + 1, r, ..., 1; W(m) = floor(2^24 / S(m)).
    reciprocal_.resize(2 * r + 2);
    std::uint32_t sum = 0;
    for (std::size_t m = 1; m <= 2 * r + 1; ++m) {
      const std::size_t term = m <= r + 1 ? m : 2 * r + 2 - m;
      sum += static_cast<std::uint32_t>(term);
      reciprocal_[m] = (1u << 24) / sum;
    }
  }

  void run(std::uint32_t* row) {
    const auto n = static_cast<std::ptrdiff_t>(n_), r = static_cast<std::ptrdiff_t>(r_);
    for (int shift = 0; shift < 24; shift += 8) {  // R, G, B
      prefix_[0] = 0;
      for (std::size_t i = 0; i < n_; ++i) prefix_[i + 1] = prefix_[i] + ((row[i] >> shift) & 0xFF);
      auto P = [&](std::ptrdiff_t i) { return prefix_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, n))]; };
      // T(0) directly: the pixels 0..r weigh r + 1 down to 1.
      std::int64_t t = 0;
      for (std::ptrdiff_t j = 0; j <= std::min(r, n - 1); ++j)
        t += static_cast<std::int64_t>((row[j] >> shift) & 0xFF) * (r + 1 - j);
      for (std::ptrdiff_t x = 0; x < n; ++x) {
        const std::ptrdiff_t m = std::min(n - 1, x + r) - std::max<std::ptrdiff_t>(0, x - r) + 1;
        const std::uint32_t value = (static_cast<std::uint32_t>(t) * reciprocal_[static_cast<std::size_t>(m)]) >> 24;
        if (shift == 0) {
          out_[static_cast<std::size_t>(x)] = 0xFF000000u | value;
        } else {
          out_[static_cast<std::size_t>(x)] |= value << shift;
        }
        t += static_cast<std::int64_t>(P(x + r + 2)) + static_cast<std::int64_t>(P(x - r)) -
             2 * static_cast<std::int64_t>(P(x + 1));
      }
    }
    std::memcpy(row, out_.data(), n_ * sizeof(std::uint32_t));
  }

 private:
  std::size_t n_, r_;
  std::vector<std::uint32_t> prefix_;
  std::vector<std::uint32_t> reciprocal_;
  std::vector<std::uint32_t> out_;
};

// Every row of a buffer of `rows` rows of n pixels, `passes` times.
void blurRows(std::uint32_t* pixels, std::size_t n, std::size_t rows, std::size_t radius, std::size_t passes) {
  if (n <= 1 || passes == 0) return;
  // A row shorter than 2r + 1 would have windows cut at both ends, whose weights do not sum to
  // S(m): the radius is cut to fit.
  const std::size_t r = std::min(radius, (n - 1) / 2);
  RowBlur blur(n, r);
  for (std::size_t y = 0; y < rows; ++y) {
    for (std::size_t p = 0; p < passes; ++p) blur.run(pixels + y * n);
  }
}

}  // namespace

void transpose(const std::uint32_t* source, std::uint32_t* destination, std::size_t width, std::size_t height) {
  if (width == 0 || height == 0) return;
  transposeRange(source, destination, width, height, 0, height, 0, width);
}

void tentBlur1D(engine::Image* image, std::size_t radius, std::size_t passes) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return;
  const auto w = static_cast<std::size_t>(image->getWidth()), h = static_cast<std::size_t>(image->getHeight());
  auto& data = image->getData();
  if (data.size() < w * h * 4) return;
  // Pixels as 32-bit words, R in the low byte (the bytes' order in memory on this little-endian
  // machine; the channels are read by shifts, so the word order only has to be consistent).
  std::vector<std::uint32_t> pixels(w * h), turned(w * h);
  std::memcpy(pixels.data(), data.data(), w * h * 4);
  blurRows(pixels.data(), w, h, radius, passes);
  transpose(pixels.data(), turned.data(), w, h);
  blurRows(turned.data(), h, w, radius, passes);
  transpose(turned.data(), pixels.data(), h, w);
  std::memcpy(data.data(), pixels.data(), w * h * 4);
}

}  // namespace zo::image
