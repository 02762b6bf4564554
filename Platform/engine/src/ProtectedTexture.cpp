/*
 * Masks and unmasks texture files with a keystream made from a four-part key. A container is a
 * 12-byte header followed by the image bytes, XORed with the stream. The key parts are kept in one
 * mutex-guarded state for the process; decode copies them and rebuilds the stream, while pack
 * takes its key from the caller. Both spend the first stream word on the check value in the
 * header, so the body starts with the second word in either direction.
 */
#include <engine/ProtectedTexture.hpp>

#include <array>
#include <cstring>
#include <mutex>

#include <engine/Log.hpp>

namespace engine {
namespace {

constexpr std::uint8_t kMagic[4] = {'Z', 'T', 'E', 'X'};
// Bytes 0..3 hold the magic, byte 4 must be 1, bytes 5..7 are written as zero and not read, and
// bytes 8..11 hold the check word, lowest byte first.
constexpr std::size_t kHeader = 12;

struct KeyState {
  std::mutex mutex;
  std::array<std::uint32_t, 4> parts{};
  // Tracks which parts were given apart from their values, so a part whose value is 0 still counts
  // as set.
  std::array<bool, 4> set{};
};

KeyState& key() {
  // Allocated once and not deleted, so it stays usable while other static objects are destroyed at
  // exit.
  static KeyState* k = new KeyState();
  return *k;
}

// xorshift128 over the key: the keystream. The state may not be all zero.
class Keystream {
 public:
  explicit Keystream(const std::uint32_t k[4]) : s_{k[0], k[1], k[2], k[3]} {
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9E3779B9u;
  }
  // Advances the state by one word. The sequence depends on the exact shifts and the order of the
  // moves; a change here makes existing containers unreadable.
  std::uint32_t next() {
    std::uint32_t t = s_[3];
    const std::uint32_t s = s_[0];
    s_[3] = s_[2];
    s_[2] = s_[1];
    s_[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    s_[0] = t ^ s ^ (s >> 19);
    return s_[0];
  }

 private:
  std::uint32_t s_[4];
};

// XOR undoes itself, so the same function masks and unmasks. A word covers four bytes, lowest
// first; for n = 6 the second word supplies its two low bytes and the rest of it is dropped.
void mask(std::uint8_t* bytes, std::size_t n, Keystream& stream) {
  for (std::size_t i = 0; i < n; i += 4) {
    const std::uint32_t word = stream.next();
    for (std::size_t b = 0; b < 4 && i + b < n; ++b) bytes[i + b] ^= static_cast<std::uint8_t>(word >> (8 * b));
  }
}

std::uint32_t readLe32(const std::uint8_t* p) {
  // The casts come before the shifts because a byte promoted to int could overflow when shifted by
  // 24. The bytes 78 56 34 12 (hex) read as 0x12345678.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Parts may come in any order, and setting one again replaces it. The range is tested again after
// the assertion, so a bad index does not reach the arrays if the assertion lets it through.
void ProtectedTexture::setKeyPart(int index, std::uint32_t value) {
  ENGINE_ASSERT(index >= 0 && index < 4, "key part index 0..3");
  if (index < 0 || index > 3) return;
  std::lock_guard<std::mutex> lock(key().mutex);
  key().parts[static_cast<std::size_t>(index)] = value;
  key().set[static_cast<std::size_t>(index)] = true;
}

bool ProtectedTexture::isKeyComplete() {
  std::lock_guard<std::mutex> lock(key().mutex);
  for (bool b : key().set) {
    if (!b) return false;
  }
  return true;
}

void ProtectedTexture::clearKey() {
  std::lock_guard<std::mutex> lock(key().mutex);
  key().parts = {};
  key().set = {};
}

bool ProtectedTexture::isContainer(const std::uint8_t* data, std::size_t length) {
  // The length is tested first, so memcmp does not read past a short buffer. Byte 4 is left for
  // decode to check.
  return data && length >= kHeader && std::memcmp(data, kMagic, 4) == 0;
}

std::optional<std::vector<std::uint8_t>> ProtectedTexture::decode(const std::uint8_t* data, std::size_t length) {
  if (!isContainer(data, length) || data[4] != 1) {
    logWithPriority(LogPriority::Error, kLogTag, "ProtectedTexture: not a texture container");
    return std::nullopt;
  }
  std::uint32_t k[4];
  {
    // The key is copied under the lock and the lock is dropped before unmasking, so a long decode
    // does not block setKeyPart or clearKey.
    std::lock_guard<std::mutex> lock(key().mutex);
    for (std::size_t i = 0; i < 4; ++i) {
      if (!key().set[i]) {
        logWithPriority(LogPriority::Error, kLogTag, "ProtectedTexture: the key is not set (part %zu missing)", i);
        return std::nullopt;
      }
      k[i] = key().parts[i];
    }
  }
  Keystream stream(k);
  if (stream.next() != readLe32(data + 8)) {
    logWithPriority(LogPriority::Error, kLogTag, "ProtectedTexture: wrong key for this texture");
    return std::nullopt;
  }
  // A container of exactly 12 bytes gives an empty vector, which differs from the nullopt of a
  // failure.
  std::vector<std::uint8_t> out(data + kHeader, data + length);
  mask(out.data(), out.size(), stream);
  return out;
}

std::vector<std::uint8_t> ProtectedTexture::pack(const std::vector<std::uint8_t>& png, const std::uint32_t k[4]) {
  Keystream stream(k);
  const std::uint32_t check = stream.next();
  std::vector<std::uint8_t> out(kHeader);
  std::memcpy(out.data(), kMagic, 4);
  out[4] = 1;
  for (int b = 0; b < 4; ++b) out[8 + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(check >> (8 * b));
  std::vector<std::uint8_t> body(png);
  mask(body.data(), body.size(), stream);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace engine
