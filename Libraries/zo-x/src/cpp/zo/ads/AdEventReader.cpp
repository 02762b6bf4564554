/*
 * Turns the text of host ad messages into typed values and wraps each reader in a handler bound to
 * one tag. JSON goes through the bridge codec: the text becomes an object, the fields are picked
 * out, and a missing required field makes the whole payload unreadable. For such a payload the
 * code-and-message handler substitutes fixed values and still calls its event, while the ad-id
 * handlers log it and run their fallback instead. The class holds no state, but handlers that log
 * refer to the logger and the signature text, so both must outlive them.
 */
#include <zo/ads/AdEventReader.hpp>
#include <zo/bridge/Codec.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>

#include <limits>
#include <tuple>
#include <utility>

namespace zo::ads {

namespace {

// The range is checked on the wider value before the cast, so 2147483648, one past the int32
// maximum, gives an empty optional and not a wrapped negative code.
std::optional<std::int32_t> readInt32(const nlohmann::json& object, const char* key) {
  const auto value = bridge::readInteger(object, key);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

constexpr std::size_t LoggedBodyLength = 120;

// A handler whose payload `read` turns into the arguments of `event`; an unreadable one is logged
// and runs `unreadable`.
template <class Read, class Event>
AdEventReader::Handler readingHandler(core::ILogger& logger, const char* signature, std::string tag, Read read,
                                      Event event, std::function<void()> unreadable) {
  // The tag is copied for the handler and again for the closure: braces evaluate left to right, so
  // moving it into the first would leave the closure logging a moved-from string.
  return {tag, [&logger, signature, tag, read, event = std::move(event),
                unreadable = std::move(unreadable)](const std::string& message) {
            if (auto payload = read(message)) {
              // The tuple's elements become the arguments, so `event` must accept as many as
              // `read` packs. A string taken by reference lives only for this call, and an event
              // that keeps it must copy it.
              std::apply(event, std::move(*payload));
              return;
            }
            AdEventReader::reportMalformed(logger, signature, tag, message);
            // The check is needed because calling an empty std::function throws
            // std::bad_function_call.
            if (unreadable) unreadable();
          }};
}

}  // namespace

std::optional<AdEventReader::CodeMessage> AdEventReader::readCodeMessage(const std::string& text) {
  const auto object = bridge::readObject(text);
  if (!object) {
    return std::nullopt;
  }
  // Both fields are required: {"code": 3} without a message is unreadable as a whole, so no caller
  // sees a half-filled result.
  auto code = readInt32(*object, "code");
  auto message = bridge::readString(*object, "message");
  if (!code || !message) {
    return std::nullopt;
  }
  return CodeMessage{*code, std::move(*message)};
}

std::optional<AdEventReader::AdIdMessage> AdEventReader::readAdIdMessage(const std::string& text) {
  const auto object = bridge::readObject(text);
  if (!object) {
    return std::nullopt;
  }
  auto adId = bridge::readString(*object, "ad_id");
  auto message = bridge::readString(*object, "message");
  if (!adId || !message) {
    return std::nullopt;
  }
  return AdIdMessage{std::move(*adId), std::move(*message)};
}

std::optional<AdEventReader::AdIdRewarded> AdEventReader::readAdIdRewarded(const std::string& text) {
  const auto object = bridge::readObject(text);
  if (!object) {
    return std::nullopt;
  }
  auto adId = bridge::readString(*object, "ad_id");
  if (!adId) {
    return std::nullopt;
  }
  // Only the ad id is required, so {"ad_id": "a"} still yields {"a", false} and the event is not
  // dropped for lack of a flag.
  return AdIdRewarded{std::move(*adId), bridge::readBool(*object, "rewarded").value_or(false)};
}

std::optional<std::string> AdEventReader::readAdId(const std::string& text) {
  const auto object = bridge::readObject(text);
  return object ? bridge::readString(*object, "ad_id") : std::nullopt;
}

AdEventReader::CodeMessage AdEventReader::codeMessageOrMalformed(core::ILogger& logger, const char* signature,
                                                                 const std::string& tag, const std::string& text) {
  if (auto read = readCodeMessage(text)) {
    return std::move(*read);
  }
  reportMalformed(logger, signature, tag, text);
  return CodeMessage{MalformedCode, MalformedMessage};
}

void AdEventReader::reportMalformed(core::ILogger& logger, const char* signature, const std::string& tag,
                                    const std::string& text) {
  // The shortened copy is a temporary that lives until the end of this statement, long enough for
  // the logger call to read its characters.
  logger.error("%s: malformed host message under tag %s: %s", signature, tag.c_str(),
               bridge::truncateForLog(text, LoggedBodyLength).c_str());
}

AdEventReader::Handler AdEventReader::plain(std::string tag, std::function<void()> event) {
  // `event` is called without an emptiness check, so it must be set.
  return {std::move(tag), [event = std::move(event)](const std::string&) { event(); }};
}

AdEventReader::Handler AdEventReader::flag(std::string tag, std::function<void(bool)> event) {
  return {std::move(tag), [event = std::move(event)](const std::string& message) { event(core::toBool(message)); }};
}

AdEventReader::Handler AdEventReader::codeMessage(core::ILogger& logger, const char* signature, std::string tag,
                                                  std::function<void(std::int32_t, const std::string&)> event) {
  return {tag, [&logger, signature, tag, event = std::move(event)](const std::string& message) {
            // `event` runs on both paths; for the text {} it receives -1 and the fixed malformed
            // text.
            const auto read = codeMessageOrMalformed(logger, signature, tag, message);
            event(read.code, read.message);
          }};
}

AdEventReader::Handler AdEventReader::adId(core::ILogger& logger, const char* signature, std::string tag,
                                           std::function<void(const std::string&)> event,
                                           std::function<void()> unreadable) {
  // The id is packed in a one-element tuple because `readingHandler` unpacks payloads with
  // std::apply.
  const auto read = [](const std::string& text) -> std::optional<std::tuple<std::string>> {
    if (auto id = readAdId(text)) return std::tuple<std::string>{std::move(*id)};
    return std::nullopt;
  };
  return readingHandler(logger, signature, std::move(tag), read, std::move(event), std::move(unreadable));
}

AdEventReader::Handler AdEventReader::adIdMessage(core::ILogger& logger, const char* signature, std::string tag,
                                                  std::function<void(const std::string&, const std::string&)> event,
                                                  std::function<void()> unreadable) {
  const auto read = [](const std::string& text) -> std::optional<std::tuple<std::string, std::string>> {
    if (auto payload = readAdIdMessage(text)) {
      return std::tuple{std::move(payload->adId), std::move(payload->message)};
    }
    return std::nullopt;
  };
  return readingHandler(logger, signature, std::move(tag), read, std::move(event), std::move(unreadable));
}

AdEventReader::Handler AdEventReader::adIdRewarded(core::ILogger& logger, const char* signature, std::string tag,
                                                   std::function<void(const std::string&, bool)> event,
                                                   std::function<void()> unreadable) {
  const auto read = [](const std::string& text) -> std::optional<std::tuple<std::string, bool>> {
    if (auto payload = readAdIdRewarded(text)) return std::tuple{std::move(payload->adId), payload->rewarded};
    return std::nullopt;
  };
  return readingHandler(logger, signature, std::move(tag), read, std::move(event), std::move(unreadable));
}

}  // namespace zo::ads
