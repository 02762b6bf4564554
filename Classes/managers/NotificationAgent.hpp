#pragma once

// The daily welcome-back reminder over the "Notification" plugin: scheduled (tag 1, after a day,
// then every day) when the game goes to the background, withdrawn and the tray cleared when it
// comes back. Every call before `initialize` does nothing.

#include <zo/notification/IBridge.hpp>

#include <functional>
#include <memory>
#include <string>

class NotificationAgent {
 public:
  static constexpr const char* TAG = "NotificationAgent";
  static constexpr int WelcomeBackTag = 1;
  static constexpr int Day = 86400;
  static constexpr const char* WelcomeBackKey = "notification_welcome_back";
  static constexpr const char* WelcomeBackKey2 = "notification_welcome_back_2";

  /// The text of a dictionary key in the current language.
  using TextSource = std::function<std::string(const std::string& key)>;

  static NotificationAgent* getInstance();

  void initialize();
  /// Schedules the welcome-back reminder (an assertion line when not initialised).
  void scheduleAll();
  /// One of the two welcome-back texts, picked with equal chance from the library's random engine.
  void scheduleWelcomeBack(int tag);
  void schedule(const std::string& body, int tag, int delay, int interval);
  void unscheduleAll();
  void clearAll();

  /// Where the texts come from (the localisation's dictionary of the current language).
  void setTextSource(TextSource source) { texts_ = std::move(source); }

  /// For tests: back to not initialised, without a bridge.
  void resetForTesting();

 private:
  NotificationAgent() = default;
  friend struct NotificationAgentHolder;

  bool initialized_ = false;
  std::shared_ptr<zo::notification::IBridge> bridge_;
  TextSource texts_;
};
