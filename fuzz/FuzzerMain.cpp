// The libFuzzer entry of one target, named when the program is built (ZO_FUZZ_TARGET).

#include <fuzz/Target.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target* const target = [] {
    const fuzz::Target* t = fuzz::findTarget(ZO_FUZZ_TARGET);
    if (t == nullptr) {
      std::fprintf(stderr, "no fuzz target named %s\n", ZO_FUZZ_TARGET);
      std::abort();
    }
    return t;
  }();
  fuzz::runInput(*target, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
