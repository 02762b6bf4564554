#include <zo/ui/Sha1.hpp>

#include <openssl/evp.h>

#include <engine/Log.hpp>

namespace zo {

namespace detail {

void calc(const void* data, std::size_t length, unsigned char* out) {
  unsigned int written = 0;
  const int ok = EVP_Digest(data, length, out, &written, EVP_sha1(), nullptr);
  ENGINE_ASSERT(ok == 1 && written == kSha1Length, "SHA-1 digest");
  (void)ok;
}

void convertByteToHexString(const unsigned char* bytes, char* out) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < kSha1Length; ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  out[2 * kSha1Length] = '\0';
}

}  // namespace detail

std::string generateSha1(const std::string& text) {
  unsigned char digest[detail::kSha1Length] = {};
  char hex[2 * detail::kSha1Length + 1];
  detail::calc(text.data(), text.size(), digest);
  detail::convertByteToHexString(digest, hex);
  return std::string(hex, 2 * detail::kSha1Length);
}

}  // namespace zo
