/*
 * Stands in for the host side of the message bridge and records the traffic in one transcript.
 * Every outgoing message enters through `send`, which tells async requests from plain calls by
 * their text. A call returns its scripted reply at once, while an async request is answered inline
 * or parked until a test answers it. Answers and host events both leave through `deliver`, which
 * hands them to the real dispatch.
 */
#include <support/FakeMessageBridge.hpp>

#include <engine/Director.hpp>
#include <engine/Scheduler.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace zo::testing {
namespace {

// A request of MessageBridgeCpp::callAsync: {"callback_tag": tag + digits, "message": text}.
bool parseAsyncRequest(const std::string& tag, const std::string& text, std::string& callbackTag, std::string& inner) {
  // A cheap test first: text that does not start with a brace is a plain call and is never parsed.
  // Parsing runs without exceptions, so malformed JSON gives a discarded value, which fails the
  // object test below.
  if (text.empty() || text.front() != '{') return false;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // Exactly these two keys are accepted, so a plain call that happens to send a JSON object is not
  // taken for an async request.
  if (!json.is_object() || json.size() != 2 || !json.contains("callback_tag") || !json.contains("message"))
    return false;
  if (!json["callback_tag"].is_string() || !json["message"].is_string()) return false;
  const auto candidate = json["callback_tag"].get<std::string>();
  // The callback tag must be the request tag plus at least one digit: for tag "ads", "ads12"
  // passes, while "ads" and "adsx1" do not.
  if (candidate.size() <= tag.size() || candidate.compare(0, tag.size(), tag) != 0) return false;
  if (!std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(tag.size()), candidate.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    return false;
  }
  callbackTag = candidate;
  inner = json["message"].get<std::string>();
  return true;
}

}  // namespace

// `logger` comes from the private base listed first, so it is already built when the bridge takes
// a reference to it.
FakeMessageBridge::FakeMessageBridge() : FakeMessageBridge(logger) {}

// The lambda captures `this` before the members below the bases exist, so nothing may be sent
// until construction is over.
FakeMessageBridge::FakeMessageBridge(zo::core::ILogger& bridgeLogger)
    : zo::core::MessageBridgeCpp(
          bridgeLogger, [this](const std::string& tag, const std::string& message) { return send(tag, message); }) {}

void FakeMessageBridge::reply(const std::string& tag, const std::string& text) { replies_[tag].push_back(text); }

void FakeMessageBridge::replyAlways(const std::string& tag, const std::string& text) { stickyReplies_[tag] = text; }

void FakeMessageBridge::respondWith(Responder responder) { responder_ = std::move(responder); }

void FakeMessageBridge::setAsyncMode(AsyncMode mode) { defaultMode_ = mode; }

// The mode is read when a request arrives; requests already parked keep the mode they were parked
// with.
void FakeMessageBridge::setAsyncMode(const std::string& tag, AsyncMode mode) { modes_[tag] = mode; }

FakeMessageBridge::AsyncMode FakeMessageBridge::modeOf(const std::string& tag) const {
  const auto found = modes_.find(tag);
  return found == modes_.end() ? defaultMode_ : found->second;
}

// Each one-shot reply is used up by one request. With "a" and "b" queued and "s" sticky, four
// requests get "a", "b", "s", "s".
std::string FakeMessageBridge::scriptedReply(const std::string& tag, const std::string& message) {
  // A drained queue stays in the map, hence the check for empty as well as for found.
  if (auto queued = replies_.find(tag); queued != replies_.end() && !queued->second.empty()) {
    std::string text = std::move(queued->second.front());
    queued->second.pop_front();
    return text;
  }
  if (auto sticky = stickyReplies_.find(tag); sticky != stickyReplies_.end()) return sticky->second;
  if (responder_) {
    // A responder that returns nullopt leaves the request with the empty default.
    if (auto text = responder_(tag, message)) return *text;
  }
  return std::string();
}

std::string FakeMessageBridge::send(const std::string& tag, const std::string& message) {
  std::string callbackTag;
  std::string inner;
  if (!parseAsyncRequest(tag, message, callbackTag, inner)) {
    std::string text = scriptedReply(tag, message);
    // Recorded after the reply is known, so whatever a responder adds to the transcript comes
    // before this entry.
    transcript_.push_back({Entry::Kind::Call, tag, message, std::string(), text});
    return text;
  }
  // Recorded before any answer, so that the request precedes its delivery in the transcript.
  transcript_.push_back({Entry::Kind::Async, tag, inner, callbackTag, std::string()});
  const AsyncMode mode = modeOf(tag);
  if (mode == AsyncMode::Inline) {
    // The handler runs before `send` returns; the request was never parked, so `answer` finds
    // nothing to remove.
    answer(callbackTag, scriptedReply(tag, inner));
  } else {
    parked_.push_back({tag, callbackTag, mode});
  }
  return std::string();
}

std::vector<std::string> FakeMessageBridge::pending(const std::string& tag) const {
  std::vector<std::string> tags;
  for (const auto& request : parked_) {
    if (tag.empty() || request.tag == tag) tags.push_back(request.callbackTag);
  }
  return tags;
}

void FakeMessageBridge::answer(const std::string& callbackTag, const std::string& text) {
  // Unpark before delivering: the handler may send new requests, which change `parked_`. A
  // callback tag that is not parked removes nothing and is still delivered.
  parked_.erase(std::remove_if(parked_.begin(), parked_.end(),
                               [&](const Parked& request) { return request.callbackTag == callbackTag; }),
                parked_.end());
  deliver(callbackTag, text);
}

bool FakeMessageBridge::answerOldest(const std::string& tag, const std::string& text) {
  for (const auto& request : parked_) {
    if (request.tag == tag) {
      // Pass a copy of the tag, because `answer` erases the element that `request` refers to. The
      // loop must end here for the same reason.
      answer(std::string(request.callbackTag), text);
      return true;
    }
  }
  return false;
}

std::size_t FakeMessageBridge::flush() {
  // Work on a copy, since each answer changes `parked_`. Requests that handlers park meanwhile
  // wait for the next flush and are not in the count.
  std::vector<Parked> later;
  for (const auto& request : parked_) {
    if (request.mode == AsyncMode::Later) later.push_back(request);
  }
  for (const auto& request : later) {
    // Parked entries do not keep the message, so it is looked up in the transcript, newest first.
    // After `clearTranscript` the scripted reply is chosen with an empty message.
    const auto sent = std::find_if(transcript_.rbegin(), transcript_.rend(),
                                   [&](const Entry& entry) { return entry.callbackTag == request.callbackTag; });
    answer(request.callbackTag, scriptedReply(request.tag, sent != transcript_.rend() ? sent->message : std::string()));
  }
  return later.size();
}

void FakeMessageBridge::deliver(const std::string& tag, const std::string& message) {
  // Recorded before dispatch, so anything the handler sends appears after the delivery that caused
  // it.
  transcript_.push_back({Entry::Kind::Delivery, tag, message, std::string(), std::string()});
  callCpp(tag, message);
}

void FakeMessageBridge::deliverLater(const std::string& tag, const std::string& message) {
  // The strings are captured by value, but the fake by pointer: it must still exist when the
  // queued function runs.
  engine::Director::getInstance()->getScheduler()->runOnEngineThread([this, tag, message] { deliver(tag, message); });
}

bool FakeMessageBridge::hasHandler(const std::string& tag) const { return handlers_.count(tag) > 0; }

std::vector<std::string> FakeMessageBridge::handlerTags() const {
  std::vector<std::string> tags;
  for (const auto& entry : handlers_) tags.push_back(entry.first);
  std::sort(tags.begin(), tags.end());
  return tags;
}

std::vector<FakeMessageBridge::Entry> FakeMessageBridge::sent(const std::string& tag) const {
  std::vector<Entry> entries;
  for (const auto& entry : transcript_) {
    // Deliveries are left out even when their tag matches; an async request is listed under its
    // request tag, not its callback tag.
    if (entry.kind != Entry::Kind::Delivery && entry.tag == tag) entries.push_back(entry);
  }
  return entries;
}

std::string FakeMessageBridge::lastMessage(const std::string& tag) const {
  for (auto it = transcript_.rbegin(); it != transcript_.rend(); ++it) {
    if (it->kind != Entry::Kind::Delivery && it->tag == tag) return it->message;
  }
  return std::string();
}

}  // namespace zo::testing
