#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace zo::core {

/// Stores the instruction address of each frame of the calling thread's stack, innermost first,
/// skipping null addresses, up to `capacity`; returns the number stored.
std::size_t captureBacktrace(void** buffer, std::size_t capacity);

/// One line per address: "  #" index (width 2) ": " address "  " raw symbol name "\n".
std::ostream& dumpBacktrace(std::ostream& stream, void** addresses, std::size_t count);

/// Captures at most `capacity` frames and returns their dump.
std::string dumpBacktrace(std::size_t capacity);

}  // namespace zo::core
