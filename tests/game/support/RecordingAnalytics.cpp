/*
 * Both queries walk the recorded events in order and turn them into plain text, so that tests can
 * compare strings instead of variants.
 */
#include "game/support/RecordingAnalytics.hpp"

#include <type_traits>
#include <variant>

namespace gametest {

namespace {

std::string text(const AnalyticsManager::Parameters& event, const char* key) {
  auto found = event.find(key);
  if (found == event.end()) return "";
  if (auto* s = std::get_if<std::string>(&found->second)) return *s;
  return "";
}

}  // namespace

std::vector<RecordingAnalytics::Event> RecordingAnalytics::of(const std::string& action) const {
  std::vector<Event> found;
  for (const Parameters& parameters : events) {
    // Throws for an event whose "action" is missing or not a string, whereas actions() gives such
    // an event an empty name.
    if (std::get<std::string>(parameters.at("action")) != action) continue;
    Event event;
    for (const auto& [key, value] : parameters) {
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
              event[key] = v;
            } else {
              // Numbers take the form of std::to_string: 2.5 would read "2.500000" and true "1".
              event[key] = std::to_string(v);
            }
          },
          value);
    }
    found.push_back(event);
  }
  return found;
}

std::vector<std::string> RecordingAnalytics::actions() const {
  std::vector<std::string> out;
  for (const Parameters& event : events) {
    std::string line = text(event, "action");
    for (const char* key : {"result", "button_name"}) {
      // An event with both keys gets both words, the result first.
      if (!text(event, key).empty()) line += " " + text(event, key);
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace gametest
