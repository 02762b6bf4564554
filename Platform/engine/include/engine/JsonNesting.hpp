#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Whether JSON text nests arrays and objects deeper than `limit` levels ("[]" is one level,
/// {"a": [1]} two). One pass over the bytes that counts brackets outside strings, without
/// parsing: a reader of outside data refuses text nested deeper than its limit before a parser or
/// a walk over the parsed value spends stack on every level. On text that is not JSON the answer
/// is only as good as its brackets; the parser refuses such text anyway.
bool jsonNestsDeeperThan(std::string_view text, std::size_t limit);

}  // namespace engine
