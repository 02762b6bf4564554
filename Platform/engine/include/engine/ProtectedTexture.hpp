#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The protected texture container (extension ".ztex"): a PNG whose bytes are masked with a
/// keystream derived from a 128-bit key given in four 32-bit parts.
///
/// Layout: the magic "ZTEX", a version byte (1), three zero bytes, a 32-bit little-endian check
/// word (the first keystream word, so a wrong key is caught before decoding), then the masked
/// PNG. Decoding needs all four key parts; until then, or with a wrong key, it fails with one
/// error line. `pack` makes containers (the ztexpack tool uses it).
class ProtectedTexture {
 public:
  static constexpr const char* EXTENSION = ".ztex";

  static void setKeyPart(int index, std::uint32_t value);
  static bool isKeyComplete();
  static void clearKey();

  static bool isContainer(const std::uint8_t* data, std::size_t length);
  /// The PNG bytes, or nothing (an error line says why).
  static std::optional<std::vector<std::uint8_t>> decode(const std::uint8_t* data, std::size_t length);
  static std::vector<std::uint8_t> pack(const std::vector<std::uint8_t>& png, const std::uint32_t key[4]);
};

}  // namespace engine
