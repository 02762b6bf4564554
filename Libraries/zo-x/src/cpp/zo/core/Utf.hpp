#pragma once

#include <string>

namespace zo::core {

/// Strict UTF-8 to UTF-16. Text that is not valid UTF-8 (a bad or truncated sequence, an overlong
/// form, an encoded surrogate, a value above U+10FFFF) throws std::range_error.
std::u16string utf8ToUtf16(const std::string& text);

/// UTF-16 to standard UTF-8. An unpaired surrogate becomes U+FFFD; nothing throws.
std::string utf16ToUtf8(const char16_t* text, std::size_t length);

}  // namespace zo::core
