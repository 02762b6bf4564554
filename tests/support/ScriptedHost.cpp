/*
 * Turns JSON values into the text that HostControl takes, and its answers back into JSON. The
 * object holds no state of its own: rules, clock and transcript live behind HostControl, so two
 * instances see the same host. The helpers at the end are built on the transcript and on `send`
 * with `tick`.
 */
#include <support/ScriptedHost.hpp>

#include "host/HostControl.hpp"

#include <sstream>

namespace zo::testing {

using desktop::HostControl;

void ScriptedHost::reset(const Json& config) { HostControl::reset(config.dump()); }

void ScriptedHost::configure(const std::string& plugin, const Json& knobs) {
  HostControl::configure(plugin, knobs.dump());
}

void ScriptedHost::script(const Json& rule) { HostControl::script(rule.dump()); }

void ScriptedHost::send(const std::string& tag, const std::string& message, const std::string& mode, double delay) {
  HostControl::send(tag, message, mode, delay);
}

int ScriptedHost::tick(double dt) { return HostControl::tick(dt); }

int ScriptedHost::release(const std::string& callbackTagOrPrefix) { return HostControl::release(callbackTagOrPrefix); }

void ScriptedHost::fireDelayed(int id) { HostControl::fireDelayed(id); }

// Here and in the other readers, text that is not valid JSON makes `parse` throw, which fails the
// test.
ScriptedHost::Json ScriptedHost::pending() const { return Json::parse(HostControl::pending()); }

ScriptedHost::Json ScriptedHost::state(const std::string& plugin) const {
  return Json::parse(HostControl::state(plugin));
}

ScriptedHost::Json ScriptedHost::violations() const { return Json::parse(HostControl::violations()); }

ScriptedHost::Json ScriptedHost::transcript(long long fromSeq) const {
  return Json::parse(HostControl::transcript(fromSeq));
}

ScriptedHost::Json ScriptedHost::transcriptRaw(long long fromSeq) const {
  return Json::parse(HostControl::transcriptRaw(fromSeq));
}

std::vector<ScriptedHost::Json> ScriptedHost::sent(const std::string& tag) const {
  std::vector<Json> entries;
  // Reads the raw transcript, so that tests compare the real values and not redacted ones.
  for (const auto& entry : transcriptRaw()) {
    // `value` with a default lets entries without these keys pass by as no match instead of
    // throwing.
    if (entry.value("dir", "") == "n2h" && entry.value("tag", "") == tag) entries.push_back(entry);
  }
  return entries;
}

std::string ScriptedHost::lastMessage(const std::string& tag) const {
  const auto entries = sent(tag);
  if (entries.empty()) return std::string();
  const auto& last = entries.back();
  // An entry with "inner" gives that text, the caller's own message; otherwise "message" is used,
  // or "" when it is absent.
  return last.contains("inner") ? last["inner"].get<std::string>() : last.value("message", "");
}

std::string ScriptedHost::lastCallbackTag(const std::string& tag) const {
  const auto entries = sent(tag);
  return entries.empty() ? std::string() : entries.back().value("callback_tag", "");
}

void ScriptedHost::answer(const std::string& callbackTag, const std::string& text) {
  // Queued with no delay, the reply is due at once, and `tick(0)` delivers it without moving the
  // clock. Anything else already due goes out in the same tick.
  send(callbackTag, text, "queued", 0);
  tick(0);
}

std::string ScriptedHost::printable() const {
  std::ostringstream out;
  // Uses the redacted transcript, because this text ends up in test output.
  for (const auto& entry : transcript()) out << entry.dump() << "\n";
  return out.str();
}

}  // namespace zo::testing
