#include <zo/core/Log.hpp>

#include <engine/Log.hpp>

namespace zo::core {

// The engine's sink is the platform log: the Android log on a phone, standard error and the test
// capture on the desktop. It writes the message through "%s".
void log(LogLevel level, const std::string& tag, const std::string& message) {
  engine::writeLog(getLogLevelPriority(level), tag, message);
}

}  // namespace zo::core
