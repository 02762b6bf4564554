#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zo::testing {

/// The Java host as a jvm test scripts it: the operations of com.zo.sim.HostControl (JSON as
/// nlohmann values) and a few helpers over the transcript. The library's callback counter never
/// resets within a process: take callback tags from the transcript.
class ScriptedHost {
 public:
  using Json = nlohmann::json;

  /// Drops deliveries, rules, transcript, violations and parked delayed calls; clock 0.
  void reset(const Json& config = Json::object());
  void configure(const std::string& plugin, const Json& knobs);
  /// A rule: {"tag" | "prefix", "times", "reply", "fault", "text", "mode", "delay", "events", "simulate"}.
  void script(const Json& rule);
  /// A host event (or a reply under a callback tag).
  void send(const std::string& tag, const std::string& message, const std::string& mode = "queued", double delay = 0);
  /// Advances the host clock and delivers what is due; returns the count.
  int tick(double dt = 0);
  int release(const std::string& callbackTagOrPrefix);
  void fireDelayed(int id);

  Json pending() const;
  Json state(const std::string& plugin) const;
  Json violations() const;
  Json transcript(long long fromSeq = 0) const;
  /// With secrets in the clear: read it, never print it.
  Json transcriptRaw(long long fromSeq = 0) const;

  /// The native-to-host entries of `tag`, in order (raw).
  std::vector<Json> sent(const std::string& tag) const;
  /// The message of the last native-to-host entry of `tag` (an async request's inner message).
  std::string lastMessage(const std::string& tag) const;
  /// The callback tag of the last async request of `tag` ("" when none).
  std::string lastCallbackTag(const std::string& tag) const;
  /// Sends `text` under a callback tag now and delivers it (tick(0)).
  void answer(const std::string& callbackTag, const std::string& text);
  /// The redacted transcript as printable lines, for failure messages.
  std::string printable() const;
};

}  // namespace zo::testing
