/*
 * Collects log lines in a shared store guarded by a mutex. Loggers write through a sink, while
 * tests read copies or counts.
 */
#include <support/LogSink.hpp>

namespace zo::testing {

LogSink::LogSink() : store_(std::make_shared<Store>()) {}

zo::core::Logger::Sink LogSink::sink() const {
  // The sink holds the store weakly, so a logger that outlives this object does not keep the lines
  // alive.
  std::weak_ptr<Store> weak = store_;
  return [weak](const zo::core::LogLevel& level, const std::string& tag, const std::string& text) {
    if (auto store = weak.lock()) {
      std::lock_guard lock(store->mutex);
      store->lines.push_back({level, tag, text});
    }
  };
}

zo::core::Logger LogSink::makeLogger(const std::string& tag) const { return zo::core::Logger(tag, sink()); }

std::vector<LogSink::Line> LogSink::lines() const {
  std::lock_guard lock(store_->mutex);
  return store_->lines;
}

std::size_t LogSink::count(const std::string& fragment) const {
  std::lock_guard lock(store_->mutex);
  std::size_t n = 0;
  // Adds one for each matching line, however often the fragment occurs in it; an empty fragment
  // matches every line.
  for (const auto& line : store_->lines) n += line.text.find(fragment) != std::string::npos;
  return n;
}

std::size_t LogSink::count(const std::string& fragment, zo::core::LogLevel level) const {
  std::lock_guard lock(store_->mutex);
  std::size_t n = 0;
  // The level must be equal: a count at one level leaves out more severe lines.
  for (const auto& line : store_->lines) n += line.level == level && line.text.find(fragment) != std::string::npos;
  return n;
}

void LogSink::clear() {
  std::lock_guard lock(store_->mutex);
  store_->lines.clear();
}

}  // namespace zo::testing
