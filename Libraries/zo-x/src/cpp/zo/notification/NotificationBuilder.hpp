#pragma once

// One local notification: ticker, title and body texts; delay, interval, tag and style numbers.
// An empty title means the application's name. Setters chain.

#include <cstdint>
#include <string>

namespace zo::notification {

class NotificationBuilder {
 public:
  NotificationBuilder& setTicker(const std::string& ticker) {
    ticker_ = ticker;
    return *this;
  }
  NotificationBuilder& setTitle(const std::string& title) {
    title_ = title;
    return *this;
  }
  NotificationBuilder& setBody(const std::string& body) {
    body_ = body;
    return *this;
  }
  NotificationBuilder& setDelay(std::int32_t delay) {
    delay_ = delay;
    return *this;
  }
  NotificationBuilder& setInterval(std::int32_t interval) {
    interval_ = interval;
    return *this;
  }
  NotificationBuilder& setTag(std::int32_t tag) {
    tag_ = tag;
    return *this;
  }
  NotificationBuilder& setStyle(std::int32_t style) {
    style_ = style;
    return *this;
  }

  std::string ticker_;
  std::string title_;
  std::string body_;
  std::int32_t delay_ = 0;
  std::int32_t interval_ = 0;
  std::int32_t tag_ = 0;
  std::int32_t style_ = 0;
};

}  // namespace zo::notification
