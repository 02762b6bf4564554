// ztexpack: packs a PNG into the engine's protected texture container.
//   ztexpack <input.png> <output.ztex> <key0> <key1> <key2> <key3>
// The key parts are 32-bit numbers (decimal or 0x-prefixed hexadecimal), the same four parts
// the game hands to ProtectedTexture::setKeyPart at start-up.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <engine/ProtectedTexture.hpp>

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s <input.png> <output.ztex> <key0> <key1> <key2> <key3>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint32_t key[4];
  for (int i = 0; i < 4; ++i) key[i] = static_cast<std::uint32_t>(std::strtoul(argv[3 + i], nullptr, 0));
  const auto packed = engine::ProtectedTexture::pack(png, key);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
