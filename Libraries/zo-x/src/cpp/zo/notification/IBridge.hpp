#pragma once

// The local-notification plugin: schedule, cancel by tag, clear the tray.

#include <zo/core/IPlugin.hpp>
#include <zo/notification/NotificationBuilder.hpp>

#include <cstdint>
#include <string>

namespace zo::notification {

class IBridge : public core::IPlugin {
 public:
  virtual void schedule(const NotificationBuilder& builder) = 0;
  virtual void schedule(const std::string& body, std::int32_t tag, std::int32_t style, std::int32_t delay,
                        std::int32_t interval) = 0;
  virtual void unschedule(std::int32_t tag) = 0;
  virtual void clearAll() = 0;
};

}  // namespace zo::notification
