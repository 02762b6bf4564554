/*
 * Turns printf-style calls into log lines, drops those below the lowest priority, and sends the
 * rest to the Android log or, elsewhere, to an in-memory capture and optionally stderr. The
 * logging functions all end in writeLog(), which filters again for direct callers. The priority
 * and the echo flag are atomics, while the captured lines and the assertion count share one mutex.
 * An assertion is counted even if its line is filtered out.
 */
#include <engine/Log.hpp>
#include <engine/LogCapture.hpp>

#include <atomic>
#include <deque>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace engine {
namespace {

// Formats into a stack buffer first and uses a second pass only for longer text. vsnprintf uses up
// the va_list it gets, so each pass works on its own copy. A formatting error gives an empty
// string.
std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[256];
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  // The result excludes the terminator, so 255 characters still fit and 256 need the second pass.
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
  // The extra byte takes the terminator that vsnprintf writes; the resize below cuts it off again.
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  va_copy(copy, args);
  std::vsnprintf(out.data(), out.size(), format, copy);
  va_end(copy);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

struct CaptureState {
  std::mutex mutex;
  std::deque<LogCapture::Entry> entries;
  std::size_t assertions = 0;
};

CaptureState& capture() {
  static CaptureState* state = new CaptureState();  // never destroyed: logging works during exit
  return *state;
}

std::atomic<bool> echo{true};
std::atomic<int> lowestPriority{static_cast<int>(LogPriority::Unknown)};  // every line

constexpr std::size_t kCaptureLimit = 100000;
constexpr const char* kAssertionMarker = " function:";

// The path of a source file below the project root, without its extension.
std::string sourceName(const char* file) {
  std::string_view path(file ? file : "");
#ifdef ENGINE_SOURCE_ROOT
  constexpr std::string_view root(ENGINE_SOURCE_ROOT);
  if (path.substr(0, root.size()) == root) path.remove_prefix(root.size());
#endif
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  // A dot counts as the start of an extension only after the last slash: "src/Node.cpp" becomes
  // "src/Node", while "a.b/c" stays whole.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
  return std::string(path);
}

// The numbers are Android's log priorities, so writeLog() can pass the same value straight to the
// platform there.
char priorityLetter(int priority) {
  switch (priority) {
    case 2: return 'V';
    case 3: return 'D';
    case 4: return 'I';
    case 5: return 'W';
    case 6: return 'E';
    case 7: return 'F';
    default: return '?';
  }
}

}  // namespace

void setLogPriority(LogPriority lowest) { lowestPriority.store(static_cast<int>(lowest), std::memory_order_relaxed); }

LogPriority getLogPriority() { return static_cast<LogPriority>(lowestPriority.load(std::memory_order_relaxed)); }

bool isLoggable(LogPriority priority) {
  return static_cast<int>(priority) >= lowestPriority.load(std::memory_order_relaxed);
}

void writeLog(int priority, const std::string& tag, const std::string& message) {
  if (priority < lowestPriority.load(std::memory_order_relaxed)) return;
#if defined(__ANDROID__)
  // The message is passed as an argument, not as the format, so a percent sign in it is printed as
  // it is.
  __android_log_print(priority, tag.c_str(), "%s", message.c_str());
#else
  // The capture gets the line whether or not echo is on.
  LogCapture::append(priority, tag, message);
  if (echo.load(std::memory_order_relaxed)) {
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag.c_str(), message.c_str());
  }
#endif
}

void log(const char* format, ...) {
  // Checked before formatting, so a filtered call costs one atomic read.
  if (!isLoggable(LogPriority::Debug)) return;
  va_list args;
  va_start(args, format);
  std::string message = vformat(format, args);
  va_end(args);
  writeLog(static_cast<int>(LogPriority::Debug), kLogTag, message);
}

void logWithPriority(LogPriority priority, const char* tag, const char* format, ...) {
  if (!isLoggable(priority)) return;
  va_list args;
  va_start(args, format);
  std::string message = vformat(format, args);
  va_end(args);
  writeLog(static_cast<int>(priority), tag ? tag : "", message);
}

// Builds a line such as "src/Node function:addChild line:12". A null file or function leaves its
// part empty.
void reportAssertion(const char* file, const char* function, int line) {
  std::string message =
      sourceName(file) + kAssertionMarker + (function ? function : "") + " line:" + std::to_string(line);
  {
    // The lock must end before writeLog(): append() takes the same mutex, which is not recursive,
    // and would deadlock.
    std::lock_guard<std::mutex> lock(capture().mutex);
    ++capture().assertions;
  }
  writeLog(static_cast<int>(LogPriority::Error), kLogTag, message);
}

std::vector<LogCapture::Entry> LogCapture::entries() {
  std::lock_guard<std::mutex> lock(capture().mutex);
  // The caller gets a copy and can go through it without the lock while other threads keep
  // logging.
  return {capture().entries.begin(), capture().entries.end()};
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(capture().mutex);
  capture().entries.clear();
  capture().assertions = 0;
}

// A negative priority matches lines of every priority; otherwise it must be equal. The text may
// occur anywhere in the message.
std::size_t LogCapture::count(const std::string& text, int priority) {
  std::lock_guard<std::mutex> lock(capture().mutex);
  std::size_t n = 0;
  for (const auto& e : capture().entries) {
    if ((priority < 0 || e.priority == priority) && e.message.find(text) != std::string::npos) ++n;
  }
  return n;
}

std::size_t LogCapture::assertionCount() {
  std::lock_guard<std::mutex> lock(capture().mutex);
  return capture().assertions;
}

void LogCapture::setEcho(bool on) { echo.store(on, std::memory_order_relaxed); }

void LogCapture::append(int priority, const std::string& tag, const std::string& message) {
  std::lock_guard<std::mutex> lock(capture().mutex);
  capture().entries.push_back({priority, tag, message});
  // A long run keeps only the newest lines; tests never come near the bound.
  if (capture().entries.size() > kCaptureLimit) capture().entries.pop_front();
}

}  // namespace engine
