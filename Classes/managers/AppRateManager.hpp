#pragma once

// The rate-prompt bookkeeping: per application version it counts uses and significant events and
// remembers the first use, the player's answer and the last remind-me-later request, in the
// engine's key-value store ("app_rate_*" keys, flushed at every set). When a count rises with
// prompting allowed and every condition holds it dispatches "event_show_rate_app_dialog"; it
// never opens a dialog itself. The rate dialog reports its stay on screen with
// "event_rate_on_dialog_show" / "event_rate_on_dialog_dismissed".
//
// One instance of static storage duration: it is never retained, released or autoreleased, and
// its destructor touches nothing (the event dispatcher may be gone by then). Engine thread only.

#include <engine/Ref.hpp>

#include <map>
#include <string>

namespace engine {
class EventListenerCustom;
}

class AppRateManager : public engine::Ref {
 public:
  static constexpr const char* TAG = "AppRateManager";
  static constexpr const char* EventShowRateAppDialog = "event_show_rate_app_dialog";
  static constexpr const char* EventDialogShow = "event_rate_on_dialog_show";
  static constexpr const char* EventDialogDismissed = "event_rate_on_dialog_dismissed";
  static constexpr const char* EventSignificant = "event_rate_on_significant";
  static constexpr double SecondsPerDay = 86400.0;

  static constexpr const char* KeyTrackingVersion = "app_rate_tracking_version";
  static constexpr const char* KeyTimeOfFirstUse = "app_rate_time_of_first_use";
  static constexpr const char* KeyTimeOfReminderRequest = "app_rate_time_of_reminder_request";
  static constexpr const char* KeyUseCount = "app_rate_use_count";
  static constexpr const char* KeySignificantEventsCount = "app_rate_significant_events_count";
  static constexpr const char* KeyDeclinedToRate = "app_rate_declined_to_rate";
  static constexpr const char* KeyRatedCurrentVersion = "app_rate_rated_current_version";

  /// The one instance; the first call runs `init()`.
  static AppRateManager* getInstance();

  ~AppRateManager() override;

  virtual double getDaysUntilPrompt() const { return daysUntilPrompt_; }
  virtual void setDaysUntilPrompt(double days) { daysUntilPrompt_ = days; }
  virtual int getUsesUntilPrompt() const { return usesUntilPrompt_; }
  virtual void setUsesUntilPrompt(int uses) { usesUntilPrompt_ = uses; }
  virtual int getSignificantEventsUntilPrompt() const { return significantEventsUntilPrompt_; }
  virtual void setSignificantEventsUntilPrompt(int events) { significantEventsUntilPrompt_ = events; }
  virtual double getDaysUntilReminer() const { return daysUntilReminer_; }
  virtual void setDaysUntilReminer(double days) { daysUntilReminer_ = days; }
  virtual bool getDebug() const { return debug_; }
  virtual void setDebug(bool debug) { debug_ = debug; }

  // The setters below store their value under its key and flush the store.
  virtual std::string getTrackingVersion() const { return trackingVersion_; }
  virtual void setTrackingVersion(std::string version);
  virtual double getTimeOfFirstUse() const { return timeOfFirstUse_; }
  virtual void setTimeOfFirstUse(double seconds);
  virtual double getTimeOfReminderRequest() const { return timeOfReminderRequest_; }
  virtual void setTimeOfReminderRequest(double seconds);
  virtual int getUseCount() const { return useCount_; }
  virtual void setUseCount(int count);
  virtual int getSignificantEventsCount() const { return significantEventsCount_; }
  virtual void setSignificantEventsCount(int count);
  virtual bool getRatedCurrentVersion() const { return ratedCurrentVersion_; }
  virtual void setRatedCurrentVersion(bool rated);
  virtual bool getDeclinedToRate() const { return declinedToRate_; }
  virtual void setDeclinedToRate(bool declined);

  virtual bool init();

  void resetIfNewVersion();
  bool ratingConditionHaveBeenMet() const;
  bool ratingAlertIsAppropriate() const;
  void incrementUseCount(bool prompt);
  void incrementSignificantEvents(bool prompt);
  void showAppRateDialog();
  void addSignificantEventName(const std::string& name);
  void removeSignificantEventName(const std::string& name);
  void clearSignificantEvents();

  bool isDialogShowing() const { return dialogShowing_; }

  /// Tests: the instance back to its state before the first `getInstance()` (the listeners it
  /// held are forgotten, not removed: the engine reset that goes with this has dropped them).
  static void resetForTesting();

 private:
  AppRateManager() = default;
  void promptIfDue();

  double daysUntilPrompt_ = 0.0;
  int usesUntilPrompt_ = 0;
  int significantEventsUntilPrompt_ = 0;
  double daysUntilReminer_ = 0.0;
  bool debug_ = false;
  std::string trackingVersion_;
  double timeOfFirstUse_ = 0.0;
  double timeOfReminderRequest_ = 0.0;
  int useCount_ = 0;
  int significantEventsCount_ = 0;
  bool ratedCurrentVersion_ = false;
  bool declinedToRate_ = false;
  std::map<std::string, engine::EventListenerCustom*> significantEvents_;
  bool dialogShowing_ = false;
  bool initialized_ = false;
};
