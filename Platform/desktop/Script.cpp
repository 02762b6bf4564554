/*
 * Turns a text script into steps and runs them against the game, with one update() after each
 * frame. Verbs, word counts and numbers are checked while parsing, so a bad line is refused before
 * anything runs. update() goes on through the steps within one call until one of them is not over;
 * that step is tried again on the next call, and its waiting time counts from its first try.
 * Failed checks are noted and counted but do not stop the script. Dismiss rules work beside the
 * sequence: they are applied before the steps of each update.
 */
#include "Script.hpp"

#include "AutoPlayer.hpp"
#include "EventLines.hpp"
#include "SceneQuery.hpp"
#include "host/HostControl.hpp"

#include "board/Board.hpp"
#include "board/Cell.hpp"

#include <zo/ui/Dialog.hpp>

#include <engine/Director.hpp>
#include <engine/Scene.hpp>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace desktop {

namespace {

// Each step's words: how many it needs at least, and which of them (when given) are numbers.
struct Shape {
  std::size_t least;
  std::vector<std::size_t> numbers;
};
// Indexes count from 0 after the verb: {2, {1}} for tap-button asks for two words, the second of
// them a number. An optional number, such as the limit of wait-screen, is checked only when it is
// given. A verb added here needs its branch in runStep() too, which otherwise treats the step as
// over at once.
const std::map<std::string, Shape> kVerbs = {
    {"wait", {1, {0}}},         {"wait-screen", {1, {1}}}, {"wait-dialog", {1, {1}}},   {"wait-node", {1, {1}}},
    {"tap", {1, {}}},           {"tap-button", {2, {1}}},  {"dismiss", {1, {1}}},       {"tap-square", {2, {0, 1}}},
    {"play-pair", {0, {}}},     {"back", {0, {}}},         {"background", {0, {}}},     {"foreground", {0, {}}},
    {"host-event", {1, {}}},    {"host-rule", {1, {}}},    {"host-configure", {2, {}}}, {"expect-screen", {1, {}}},
    {"expect-dialog", {1, {}}}, {"expect-text", {1, {}}},  {"expect-file", {2, {}}},    {"quit", {0, {}}},
};

bool isNumber(const std::string& word) {
  try {
    std::size_t used = 0;
    std::stod(word, &used);
    // stod stops at the first character it cannot use: "12x" gives 12 with used at 2 against a
    // size of 3, and is refused.
    return used == word.size();
  } catch (...) {
    return false;
  }
}

double number(const std::vector<std::string>& words, std::size_t index, double fallback) {
  if (index >= words.size()) return fallback;
  try {
    return std::stod(words[index]);
  } catch (...) {
    return fallback;
  }
}

// The text after the first `count` words of `rest`.
std::string after(const std::string& rest, int count) {
  std::size_t at = 0;
  // Each round skips the blanks before a word, then the word itself: with count 1, "tap-button
  // Shop 2" leaves "Shop 2". The spacing within the remainder is kept, which matters for expected
  // texts and JSON. When no space follows the word there is nothing after it, and the result is
  // empty.
  for (int i = 0; i < count; ++i) {
    at = rest.find_first_not_of(' ', at);
    at = rest.find(' ', at);
    if (at == std::string::npos) return "";
  }
  const std::size_t begin = rest.find_first_not_of(' ', at);
  return begin == std::string::npos ? "" : rest.substr(begin);
}

}  // namespace

bool Script::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), error);
}

bool Script::parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    const auto hash = raw.find('#');
    std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
    std::istringstream words(line);
    Step step;
    step.line = number;
    // Blank and comment-only lines have no verb and make no step, but they were counted above, so
    // reported line numbers match the file.
    if (!(words >> step.verb)) continue;
    for (std::string word; words >> word;) step.words.push_back(word);
    step.rest = after(line, 1);
    const auto shape = kVerbs.find(step.verb);
    if (shape == kVerbs.end()) {
      error = "line " + std::to_string(number) + ": unknown step " + step.verb;
      return false;
    }
    if (step.words.size() < shape->second.least) {
      error = "line " + std::to_string(number) + ": " + step.verb + " needs " + std::to_string(shape->second.least) +
              " word(s) after it";
      return false;
    }
    for (std::size_t index : shape->second.numbers) {
      // The size test comes first because the table also names optional words, which may be
      // absent.
      if (index < step.words.size() && !isNumber(step.words[index])) {
        error = "line " + std::to_string(number) + ": " + step.verb + ": " + step.words[index] + " is not a number";
        return false;
      }
    }
    steps_.push_back(std::move(step));
  }
  return true;
}

void Script::fail(const Step& step, double time, EventLines& lines, const std::string& why) {
  ++failures_;
  lines.note(time,
             "CHECK FAILED (line " + std::to_string(step.line) + "): " + step.verb + " " + step.rest + ": " + why);
}

bool Script::tapButton(engine::Node* owner, int index) {
  const auto buttons = AutoPlayer::shownButtons(owner);
  // The index counts from 0 here while scripts count from 1, so a script's button 0 arrives as -1
  // and is refused by the lower bound.
  return index >= 0 && index < static_cast<int>(buttons.size()) && SceneQuery::tapNode(buttons[index]);
}

void Script::dismissDialogs(double time, EventLines& lines) {
  zo::ui::Dialog* top = SceneQuery::topDialog();
  // The dialog may still be on top in the frames after a tap; nextDismiss_ keeps it from being
  // tapped again in each of them.
  if (!top || !top->isActive() || time < nextDismiss_) return;
  const auto found = dismiss_.find(SceneQuery::className(top));
  if (found == dismiss_.end()) return;
  lines.note(time, "dismissed: " + found->first);
  tapButton(top, found->second);
  nextDismiss_ = time + AutoPlayer::TapInterval;
}

void Script::update(double time, const std::string& writable, EventLines& lines, const Hooks& hooks) {
  dismissDialogs(time, lines);
  while (!done()) {
    // A negative start marks a step that has not been tried yet. Its first try therefore sees a
    // waited time of 0, and its limit runs from its own turn, not from the start of the script.
    if (stepStarted_ < 0) stepStarted_ = time;
    if (!runStep(steps_[next_], time, writable, lines, hooks)) return;
    ++next_;
    stepStarted_ = -1;
  }
}

// True when the step is over.
bool Script::runStep(const Step& step, double time, const std::string& writable, EventLines& lines,
                     const Hooks& hooks) {
  const auto& w = step.words;
  const double waited = time - stepStarted_;
  // Ends a wait that has reached its limit: the failure is counted once and true lets the script
  // go on. Callers put it after ||, so a condition met on the very frame of the limit still
  // passes.
  auto timedOut = [&](double limit) {
    if (waited < limit) return false;
    fail(step, time, lines, "not reached in " + std::to_string(limit) + " s");
    return true;
  };
  const std::string first = w.empty() ? "" : w[0];

  if (step.verb == "wait") return waited >= number(w, 0, 0);
  if (step.verb == "wait-screen") return SceneQuery::currentScreen() == first || timedOut(number(w, 1, 30));
  if (step.verb == "wait-dialog") {
    zo::ui::Dialog* top = SceneQuery::topDialog();
    return (top && top->isActive() && SceneQuery::className(top) == first) || timedOut(number(w, 1, 30));
  }
  if (step.verb == "wait-node") {
    engine::Node* node = SceneQuery::find(first);
    return (node && SceneQuery::isShown(node)) || timedOut(number(w, 1, 30));
  }
  if (step.verb == "tap") {
    if (!SceneQuery::tapNode(SceneQuery::find(first))) fail(step, time, lines, "no such node");
    return true;
  }
  if (step.verb == "tap-button") {
    engine::Node* owner = SceneQuery::topDialog();
    // A dialog on top is tried first; when its class is not the wanted one, the scene's first
    // child, the screen, is tried instead.
    if (!owner || SceneQuery::className(owner) != first) {
      engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
      owner = scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    }
    if (!owner || SceneQuery::className(owner) != first) {
      fail(step, time, lines, "no dialog or screen " + first);
      return true;
    }
    if (!tapButton(owner, static_cast<int>(number(w, 1, 0)) - 1)) {
      fail(step, time, lines, "it has " + std::to_string(AutoPlayer::shownButtons(owner).size()) + " shown buttons");
    }
    return true;
  }
  if (step.verb == "dismiss") {
    // Stored counting from 0, as tapButton() expects; without a number the first button is meant.
    // A later dismiss step for the same class replaces the earlier choice.
    dismiss_[first] = static_cast<int>(number(w, 1, 1)) - 1;
    return true;
  }
  if (step.verb == "tap-square") {
    Board* board = AutoPlayer::board();
    Cell* cell =
        board ? board->getCell(static_cast<int>(number(w, 0, -1)), static_cast<int>(number(w, 1, -1))) : nullptr;
    // Without a board the cell is null, and tapNode() answers false for null, so this ends as a
    // failed check too.
    if (!SceneQuery::tapNode(cell)) fail(step, time, lines, "no such square");
    return true;
  }
  if (step.verb == "play-pair") {
    // Two taps a human pace apart.
    if (waited < pairTaps_ * AutoPlayer::TapInterval) return false;
    if (!pairPlayer_.playPair()) {
      // Only the first tap has this grace of 10 s. Once one tap of the pair is made, a second that
      // cannot be played fails at once.
      if (pairTaps_ == 0 && waited < 10) return false;  // the board is busy: wait for it
      fail(step, time, lines, "no pair to play");
      pairTaps_ = 0;
      return true;
    }
    // The step spans several frames, so the count of taps lives in a member. It goes back to 0 on
    // every way out, or the next play-pair would begin in the middle of a pair.
    if (++pairTaps_ < 2) return false;
    pairTaps_ = 0;
    return true;
  }
  if (step.verb == "back") {
    SceneQuery::back();
    return true;
  }
  if (step.verb == "background" || step.verb == "foreground") {
    lines.note(time, step.verb);
    (step.verb == "background" ? hooks.background : hooks.foreground)();
    return true;
  }
  if (step.verb == "host-event") {
    HostControl::send(first, after(step.rest, 1), "queued", 0);
    return true;
  }
  if (step.verb == "host-rule") {
    HostControl::script(step.rest);
    return true;
  }
  if (step.verb == "host-configure") {
    HostControl::configure(first, after(step.rest, 1));
    return true;
  }
  if (step.verb == "expect-screen") {
    const std::string screen = SceneQuery::currentScreen();
    if (screen != first) fail(step, time, lines, "the screen is " + screen);
    return true;
  }
  if (step.verb == "expect-dialog") {
    zo::ui::Dialog* top = SceneQuery::topDialog();
    const std::string name = top ? SceneQuery::className(top) : "none";
    if (name != first) fail(step, time, lines, "the top dialog is " + name);
    return true;
  }
  if (step.verb == "expect-text") {
    engine::Node* node = SceneQuery::find(first);
    const std::string expected = after(step.rest, 1);
    const std::string actual = node ? SceneQuery::textOf(node) : "<no such node>";
    if (actual != expected) fail(step, time, lines, "the text is \"" + actual + "\"");
    return true;
  }
  if (step.verb == "expect-file") {
    // The two parts are joined without a separator, so the writable path has to end with one. A
    // file that cannot be opened gives empty text, which parses to a discarded value, as
    // exceptions are off; it is no object, and the member then counts as "<missing>".
    std::ifstream in(writable + first, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    const std::string member = w.size() > 1 ? w[1] : "";
    const std::string expected = after(step.rest, 2);
    std::string actual = "<missing>";
    if (json.is_object() && json.contains(member)) {
      // Strings are compared without their quotes and other values as JSON text, so a script
      // writes 3 or true just as the file does.
      actual = json[member].is_string() ? json[member].get<std::string>() : json[member].dump();
    }
    if (actual != expected) fail(step, time, lines, "the member is " + actual);
    return true;
  }
  if (step.verb == "quit") {
    // Makes done() true, which ends the loop in update() even when steps are left.
    quit_ = true;
    return true;
  }
  return true;
}

}  // namespace desktop
