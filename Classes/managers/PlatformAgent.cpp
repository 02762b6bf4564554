/*
 * Forwards platform queries to the library and keeps one answer of its own, the connection flag. A
 * coroutine started by the constructor fills it in when the test finishes; until then, and after a
 * failed first test, it reads false.
 */
#include "managers/PlatformAgent.hpp"

#include "config/GameConfig.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/Platform.hpp>

#include <engine/Log.hpp>

#include <exception>

namespace {

// Writes through a raw pointer into the agent, which therefore must outlive the test.
zo::core::Task<void> testConnection(bool* connected) {
  try {
    *connected = co_await zo::core::Platform::testConnection(config::GameConfig::connectionTestHost(),
                                                             PlatformAgent::ConnectionTimeOut);
  } catch (const std::exception& e) {
    // Nobody awaits this task, so the exception is handled here and the flag keeps its value.
    engine::log("PlatformAgent: the connection test failed: %s", e.what());
  }
}

}  // namespace

PlatformAgent* PlatformAgent::getInstance() {
  static PlatformAgent* const instance = new PlatformAgent();
  return instance;
}

PlatformAgent::PlatformAgent() { zo::core::noAwait(testConnection(&connected_)); }

void PlatformAgent::resetForTesting() {
  // Cleared first, so that a failing new test leaves false and not the earlier answer.
  connected_ = false;
  zo::core::noAwait(testConnection(&connected_));
}

std::string PlatformAgent::getVersionName() const { return zo::core::Platform::getVersionName(); }

std::string PlatformAgent::getVersionCode() const { return zo::core::Platform::getVersionCode(); }

bool PlatformAgent::isTablet() const { return zo::core::Platform::isTablet(); }

bool PlatformAgent::isAppInstalled(const std::string& applicationId) const {
  return zo::core::Platform::isApplicationInstalled(applicationId);
}

void PlatformAgent::sendFeedback(const std::string& subject, const std::string& text) {
  try {
    zo::core::Platform::sendMail(config::GameConfig::feedbackMail(), subject, FeedbackGreeting + text);
  } catch (const std::exception& e) {
    engine::log("PlatformAgent: the feedback mail could not be sent: %s", e.what());
  }
}
