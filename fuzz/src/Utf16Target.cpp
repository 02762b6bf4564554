#include <fuzz/OracleFailure.hpp>

#include <zo/core/Utf.hpp>

#include <cstring>
#include <stdexcept>
#include <string>

#include "Runs.hpp"

namespace fuzz {
namespace {

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text with every surrogate that is not half of a pair replaced by U+FFFD.
std::u16string pairedOnly(const std::u16string& text) {
  std::u16string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
      ++i;
    } else if (isHigh(text[i]) || isLow(text[i])) {
      out[i] = u'\uFFFD';
    }
  }
  return out;
}

// Whether the bytes are UTF-8 as RFC 3629 defines it (no overlong forms, no surrogates, nothing
// above U+10FFFF), checked by the table of well-formed byte sequences.
bool isUtf8(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  auto in = [](unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    std::size_t length = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b <= 0x7F) {
      length = 1;
    } else if (in(b, 0xC2, 0xDF)) {
      length = 2;
    } else if (in(b, 0xE0, 0xEF)) {
      length = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (in(b, 0xF0, 0xF4)) {
      length = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + length > n) return false;
    if (length > 1 && !in(s[i + 1], lo, hi)) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!in(s[i + k], 0x80, 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

// Oracles: host text (the input's bytes as UTF-16 code units) becomes UTF-8 that reads back as
// the text with its unpaired surrogates replaced; the strict reading of the input as UTF-8 takes
// exactly what the table of well-formed sequences takes, and gives it back unchanged.
void runUtf16(std::string_view input) {
  std::u16string units(input.size() / 2, u'\0');
  if (!units.empty()) std::memcpy(units.data(), input.data(), units.size() * sizeof(char16_t));
  const std::string utf8 = zo::core::utf16ToUtf8(units.data(), units.size());
  expect(isUtf8(utf8), "host text becomes UTF-8");
  expect(zo::core::utf8ToUtf16(utf8) == pairedOnly(units),
         "host text reads back with its unpaired surrogates replaced");

  const std::string bytes(input);
  try {
    const std::u16string read = zo::core::utf8ToUtf16(bytes);
    expect(isUtf8(bytes), "only UTF-8 is read");
    expect(zo::core::utf16ToUtf8(read.data(), read.size()) == bytes, "UTF-8 read and written again is unchanged");
  } catch (const std::range_error&) {
    expect(!isUtf8(bytes), "UTF-8 is never refused");
  }
}

}  // namespace fuzz
