#include <zo/core/Backtrace.hpp>

#include <dlfcn.h>
#include <unwind.h>

#include <iomanip>
#include <sstream>
#include <vector>

namespace zo::core {
namespace {

struct CaptureState {
  void** current;
  void** end;
};

_Unwind_Reason_Code unwindCallback(struct _Unwind_Context* context, void* arg) {
  auto* state = static_cast<CaptureState*>(arg);
  const auto pc = _Unwind_GetIP(context);
  if (pc != 0) {
    if (state->current == state->end) return _URC_END_OF_STACK;
    *state->current++ = reinterpret_cast<void*>(pc);
  }
  return _URC_NO_REASON;
}

}  // namespace

std::size_t captureBacktrace(void** buffer, std::size_t capacity) {
  CaptureState state{buffer, buffer + capacity};
  _Unwind_Backtrace(unwindCallback, &state);
  return static_cast<std::size_t>(state.current - buffer);
}

std::ostream& dumpBacktrace(std::ostream& stream, void** addresses, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const void* address = addresses[i];
    Dl_info info{};
    const char* symbol = "";
    if (dladdr(address, &info) && info.dli_sname) symbol = info.dli_sname;
    stream << "  #" << std::setw(2) << i << ": " << address << "  " << symbol << "\n";
  }
  return stream;
}

// The buffer is on the heap: a large capacity must not overflow the stack.
std::string dumpBacktrace(std::size_t capacity) {
  std::vector<void*> buffer(capacity);
  const std::size_t count = captureBacktrace(buffer.data(), capacity);
  std::ostringstream stream;
  dumpBacktrace(stream, buffer.data(), count);
  return stream.str();
}

}  // namespace zo::core
