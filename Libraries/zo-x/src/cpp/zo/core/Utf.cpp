/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points. The two directions treat bad
 * input differently: decoding UTF-8 stops with an exception, while encoding from UTF-16 puts in a
 * replacement character and goes on.
 */
#include <zo/core/Utf.hpp>

#include <stdexcept>

namespace zo::core {
namespace {

[[noreturn]] void invalid() { throw std::range_error("invalid UTF-8 text"); }

// Picks one to four bytes by the size of `c`, six bits per continuation byte: U+20AC gives E2 82
// AC. It does not check for surrogates, so the caller must filter them out.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
  std::u16string out;
  // Enough for any input: a sequence of one to three bytes gives one unit and one of four bytes
  // gives two.
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
    std::size_t length;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
      invalid();
    }
    // Checked before the continuation bytes are read; `i` is below `size` here, so the subtraction
    // cannot wrap.
    if (size - i < length) invalid();
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = bytes[i + k];
      if ((next & 0xC0) != 0x80) invalid();
      c = (c << 6) | (next & 0x3F);
    }
    // `minimum` catches overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte
    // sequence must reach.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) invalid();
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 becomes 0xF600, whose top ten bits give D83D and low ten bits DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    i += length;
  }
  return out;
}

std::string utf16ToUtf8(const char16_t* text, std::size_t length) {
  // ASCII, the usual case, is copied unit by unit into a string of its final size.
  std::string out(length, '\0');
  std::size_t ascii = 0;
  for (; ascii < length && text[ascii] < 0x80; ++ascii) out[ascii] = static_cast<char>(text[ascii]);
  if (ascii == length) return out;
  out.resize(ascii);
  // Room for the worst case: one unit outside ASCII takes up to three bytes, and a surrogate pair
  // takes four for its two units.
  out.reserve(length + (length - ascii) * 2);
  for (std::size_t i = ascii; i < length; ++i) {
    const char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // The low surrogate was consumed with the high one.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      appendUtf8(out, 0xFFFD);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace zo::core
