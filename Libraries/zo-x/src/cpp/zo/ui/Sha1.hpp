#pragma once

#include <cstddef>
#include <string>

// SHA-1 (FIPS 180-1) over OpenSSL's libcrypto, as 40 lowercase hexadecimal characters.

namespace zo {

/// The SHA-1 digest of the text's bytes.
std::string generateSha1(const std::string& text);

namespace detail {

inline constexpr std::size_t kSha1Length = 20;

/// Writes the 20-byte digest of `length` bytes at `data` into `out`.
void calc(const void* data, std::size_t length, unsigned char* out);
/// Writes 40 hexadecimal characters, high nibble first, and a terminating zero into `out`.
void convertByteToHexString(const unsigned char* bytes, char* out);

}  // namespace detail
}  // namespace zo
