/*
 * Turns typed event records into flat parameter maps and passes them to the analytics service
 * found through the service locator. Each trackEvent overload picks the action name and parameter
 * keys, then send builds the map and forwards it. The current screen and level are read at the
 * moment of sending, so an event must be tracked before the screen it belongs to is popped.
 */
#include "analytics/AnalyticsUtils.hpp"

#include "analytics/ScreenManager.hpp"
#include "data/GameData.hpp"

#include <zo/core/ServiceLocator.hpp>

namespace {

std::string text(int value) { return std::to_string(value); }

}  // namespace

AnalyticsManager::Parameters AnalyticsUtils::makeParameters(const std::string& action,
                                                            std::initializer_list<Entry> entries) {
  AnalyticsManager::Parameters parameters;
  parameters["action"] = action;
  // Entries are written after "action" and before "category" and "level". An entry that reused one
  // of the last two keys would be overwritten, and one named "action" would rename the event.
  for (const auto& [key, value] : entries) parameters[key] = value;
  auto screens = zo::core::ServiceLocator::impl_.getService<ScreenManager>();
  // Without a screen service the category is still present, as an empty text.
  parameters["category"] = screens ? screens->getCurrentScreen() : std::string();
  parameters["level"] = text(GameData::getInstance()->getLevel());
  return parameters;
}

void AnalyticsUtils::send(const std::string& action, std::initializer_list<Entry> entries) {
  auto analytics = zo::core::ServiceLocator::impl_.getService<AnalyticsManager>();
  // Checked before the map is built, so without an analytics service neither the screen stack nor
  // the game data is read.
  if (!analytics) return;
  analytics->trackEvent(makeParameters(action, entries));
}

void AnalyticsUtils::trackEvent(const OpenEvent&) { send("track_open", {}); }

void AnalyticsUtils::trackEvent(const ClickEvent& e) { send("track_tap", {{"button_name", e.button}}); }

void AnalyticsUtils::trackEvent(const PlayEvent& e) {
  send("track_play", {{"result", e.result}, {"session", text(e.session)}});
}

void AnalyticsUtils::trackEvent(const PlayTimeEvent& e) { send("track_playing_time", {{"time", text(e.time)}}); }

void AnalyticsUtils::trackEvent(const RatingEvent& e) { send("track_rating", {{"result", e.result}}); }

void AnalyticsUtils::trackEvent(const WatchEvent& e) { send("track_watch", {{"result", e.result}}); }

void AnalyticsUtils::trackEvent(const ShowEvent& e) { send("track_show_interstitial", {{"result", e.result}}); }

void AnalyticsUtils::trackEvent(const RewardEvent& e) {
  // Numbers travel as decimal text: a value of 3 is sent as "3".
  send("track_reward", {{"result", e.result}, {"reward_name", e.name}, {"value", text(e.value)}});
}

void AnalyticsUtils::trackEvent(const ItemSinkEvent& e) {
  send("track_item",
       {{"result", "buy_item_done"}, {"sink_type", e.type}, {"iap_name", e.name}, {"value", text(e.value)}});
}

void AnalyticsUtils::trackEvent(const ItemSourceEvent& e) {
  // Shares its action and result with the item sink event; the key "source_type" in place of
  // "sink_type" is what tells a gain from a use.
  send("track_item",
       {{"result", "buy_item_done"}, {"source_type", e.type}, {"iap_name", e.name}, {"value", text(e.value)}});
}

void AnalyticsUtils::trackEvent(const HardCurrencySinkEvent& e) {
  send("track_iap",
       {{"result", "buy_iap_done"}, {"sink_type", e.type}, {"iap_name", e.name}, {"value", text(e.value)}});
}

void AnalyticsUtils::trackEvent(const SoftCurrencySinkEvent& e) {
  send("track_soft_currency",
       {{"result", "buy_soft_currency_done"}, {"sink_type", e.type}, {"iap_name", e.name}, {"value", text(e.value)}});
}

void AnalyticsUtils::trackEvent(const SoftCurrencySinkErrorEvent& e) {
  // Shares its action with the successful purchase, differs by its result text and carries no
  // "value".
  send("track_soft_currency", {{"result", "buy_soft_currency_error"}, {"sink_type", e.type}, {"iap_name", e.name}});
}

void AnalyticsUtils::trackEvent(const ErrorEvent& e) { send("track_error", {{"result", e.result}}); }

void AnalyticsUtils::trackEvent(const CommonEvent& e) {
  send(e.action, {{"label", e.label}, {"value", text(e.value)}});
}
