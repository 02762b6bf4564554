/*
 * Finds events by comparing each frame with what was remembered from the one before: the screen's
 * name, the set of active dialogs, the next transcript number and the write count of each file.
 * Every difference becomes a stamped line, and the counters behind `summary` grow along the way.
 * `afterFrame` has to be called regularly, since a screen or dialog that comes and goes between
 * two calls leaves no line.
 */
#include "EventLines.hpp"

#include "SceneQuery.hpp"
#include "host/HostControl.hpp"

#include "data/GameData.hpp"

#include <zo/ui/Dialog.hpp>

#include <engine/FileUtils.hpp>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

namespace desktop {

namespace {

// The files the game writes in its writable folder.
constexpr const char* kFiles[] = {"vandrel_game_data.json", "gamedata.json", "vandrel_economy.json",
                                  "engine_settings.json"};

std::string parametersText(const nlohmann::json& parameters) {
  std::string text;
  if (!parameters.is_object()) return text;
  // Each pair starts with a space so that the text can follow the event's name directly:
  // {"category": "x", "coins": 5} gives " coins=5". Strings are written without quotes, other
  // values as JSON.
  for (auto it = parameters.begin(); it != parameters.end(); ++it) {
    if (it.key() == "category" || it.key() == "level") continue;
    text += " " + it.key() + "=" + (it->is_string() ? it->get<std::string>() : it->dump());
  }
  return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// The stream is kept by reference and must outlive this object; the folder's name is kept as a
// copy of its own.
EventLines::EventLines(std::ostream& out, std::string writable) : out_(out), writable_(std::move(writable)) {}

void EventLines::line(double time, const std::string& text) {
  char stamp[32];
  // The fixed width keeps the texts in one column: 12.5 gives "[   12.50 s] ".
  std::snprintf(stamp, sizeof stamp, "[%8.2f s] ", time);
  out_ << stamp << text << '\n';
  ++lines_;
}

void EventLines::note(double time, const std::string& text) { line(time, text); }

void EventLines::afterFrame(double time) {
  const std::string screen = SceneQuery::currentScreen();
  // An empty name, as during a transition, is not a change, so returning to the same screen after
  // it adds no second line.
  if (!screen.empty() && screen != screen_) {
    screen_ = screen;
    screens_.push_back(screen);
    line(time, "screen: " + screen);
  }
  std::map<const void*, std::string> dialogs;
  for (zo::ui::Dialog* dialog : SceneQuery::shownDialogs()) dialogs[dialog] = SceneQuery::className(dialog);
  // Dialogs are told apart by address, so two of one class get their own lines. A dialog that has
  // gone may already be destroyed: its pointer is only compared, and its name comes from the map.
  for (const auto& [dialog, name] : dialogs_) {
    if (!dialogs.count(dialog)) line(time, "dialog hidden: " + name);
  }
  for (const auto& [dialog, name] : dialogs) {
    if (!dialogs_.count(dialog)) line(time, "dialog shown: " + name);
  }
  dialogs_ = std::move(dialogs);
  readTranscript(time);
  readFiles(time);
}

void EventLines::readTranscript(double time) {
  // Parsing without exceptions gives a discarded value for bad text, which is not an array and
  // ends the read; the same entries are asked for again next frame.
  const auto entries = nlohmann::json::parse(HostControl::transcript(nextSeq_), nullptr, false);
  if (!entries.is_array()) return;
  for (const auto& entry : entries) {
    if (!entry.is_object()) continue;
    // Moved on before any filter, so entries that give no line are not read twice. After seq 41
    // the next read starts at 42.
    nextSeq_ = std::max(nextSeq_, entry.value("seq", 0LL) + 1);
    const std::string tag = entry.value("tag", "");
    const std::string dir = entry.value("dir", "");
    const std::string kind = entry.value("kind", "");
    if (tag == "FirebaseAnalyticsBridgeLogEvent" && dir == "n2h") {
      // The message is itself JSON text inside the entry, hence the second parse.
      const auto event = nlohmann::json::parse(entry.value("message", ""), nullptr, false);
      if (!event.is_object()) continue;
      const std::string name = event.value("name", "");
      const auto& parameters = event.contains("parameters") ? event["parameters"] : nlohmann::json::object();
      ++eventCounts_[name];
      line(time, "analytics: " + name + parametersText(parameters));
      const std::string result = parameters.is_object() ? parameters.value("result", "") : "";
      const std::string level = parameters.is_object() ? parameters.value("level", "") : "";
      // Only this event with one of these two results ends a level; others are printed as plain
      // analytics. The score comes from the game's current data, not from the event, so it is the
      // score at the time of reading.
      if (name == "track_play" && (result == "play_win" || result == "play_lose")) {
        const bool won = result == "play_win";
        (won ? levelsWon_ : levelsLost_)++;
        line(time, std::string(won ? "level won: " : "level lost: ") + "level " + level + ", score " +
                       std::to_string(GameData::getInstance()->getScore()));
      }
    } else if (dir == "n2h" &&
               (contains(tag, "_show") || contains(tag, "ShowInterstitial") || contains(tag, "ShowRewarded"))) {
      ++adsAsked_;
      line(time, "ad requested: " + tag);
    } else if (dir == "h2n" &&
               (contains(tag, "onClosed") || contains(tag, "OnClosed") || contains(tag, "FailedToShow")) &&
               !contains(tag, "Loaded")) {
      const std::string message = entry.value("message", "");
      line(time, "ad result: " + tag + (message.empty() ? "" : " " + message));
    }
  }
}

void EventLines::readFiles(double time) {
  auto* files = engine::FileUtils::getInstance();
  for (const char* name : kFiles) {
    // The saved game's path is joined with a "/" of its own.
    const int count = files->getWriteCount(writable_ + name) + files->getWriteCount(writable_ + "/" + name);
    FileWrites& file = writes_[name];
    if (count == file.count) continue;
    // A file written many times in a row (the saved game after every match) gets one line per
    // FileLineInterval of game time, with the number of writes since its last line.
    const int since = count - file.reported;
    // The first write gets its line at once. If that was at 10 s, writes at 12 s and 13 s are held
    // back, and one at 15.2 s prints "(3 writes)".
    if (file.reported == 0 || time - file.lineTime >= FileLineInterval) {
      line(time, std::string("file written: ") + name + (since > 1 ? " (" + std::to_string(since) + " writes)" : ""));
      file.reported = count;
      file.lineTime = time;
    }
    // The count is updated even when no line is printed, so held back writes still show in the
    // summary.
    file.count = count;
  }
}

std::string EventLines::summary() const {
  std::ostringstream text;
  text << "summary: screens";
  for (const auto& s : screens_) text << ' ' << s;
  text << "; levels won " << levelsWon_ << ", lost " << levelsLost_ << "; ads requested " << adsAsked_
       << "; analytics events";
  int total = 0;
  for (const auto& [name, count] : eventCounts_) total += count;
  text << ' ' << total << "; files written";
  for (const auto& [name, file] : writes_) {
    // `readFiles` makes an entry for each watched name, so files never written are left out here.
    if (file.count > 0) text << ' ' << name << " x" << file.count;
  }
  return text.str();
}

}  // namespace desktop
