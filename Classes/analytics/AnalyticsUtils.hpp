#pragma once

// The game's analytics vocabulary: one `trackEvent` per event record. Each turns the record into a
// flat map of texts ("action", the record's own parameters, then "category", the current screen,
// and "level", the current level) and hands it to the analytics service.

#include "analytics/AnalyticsManager.hpp"
#include "analytics/events/ClickEvent.hpp"
#include "analytics/events/CommonEvent.hpp"
#include "analytics/events/ErrorEvent.hpp"
#include "analytics/events/HardCurrencySinkEvent.hpp"
#include "analytics/events/ItemSinkEvent.hpp"
#include "analytics/events/ItemSourceEvent.hpp"
#include "analytics/events/OpenEvent.hpp"
#include "analytics/events/PlayEvent.hpp"
#include "analytics/events/PlayTimeEvent.hpp"
#include "analytics/events/RatingEvent.hpp"
#include "analytics/events/RewardEvent.hpp"
#include "analytics/events/ShowEvent.hpp"
#include "analytics/events/SoftCurrencySinkErrorEvent.hpp"
#include "analytics/events/SoftCurrencySinkEvent.hpp"
#include "analytics/events/WatchEvent.hpp"

#include <initializer_list>
#include <string>
#include <utility>

class AnalyticsUtils {
 public:
  static void trackEvent(const OpenEvent& event);
  static void trackEvent(const ClickEvent& event);
  static void trackEvent(const PlayEvent& event);
  static void trackEvent(const PlayTimeEvent& event);
  static void trackEvent(const RatingEvent& event);
  static void trackEvent(const WatchEvent& event);
  static void trackEvent(const ShowEvent& event);
  static void trackEvent(const RewardEvent& event);
  static void trackEvent(const ItemSinkEvent& event);
  static void trackEvent(const ItemSourceEvent& event);
  static void trackEvent(const HardCurrencySinkEvent& event);
  static void trackEvent(const SoftCurrencySinkEvent& event);
  static void trackEvent(const SoftCurrencySinkErrorEvent& event);
  static void trackEvent(const ErrorEvent& event);
  static void trackEvent(const CommonEvent& event);

  using Entry = std::pair<const char*, std::string>;
  /// The map of one event: "action", then `entries`, then "category" and "level".
  static AnalyticsManager::Parameters makeParameters(const std::string& action, std::initializer_list<Entry> entries);

 private:
  static void send(const std::string& action, std::initializer_list<Entry> entries);
};
