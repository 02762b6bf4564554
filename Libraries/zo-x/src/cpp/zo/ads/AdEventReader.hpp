#pragma once

#include <zo/core/HandlerSet.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zo::core {
class ILogger;
}

namespace zo::ads {

/// Lenient readers of the ad events' JSON payloads, and the handlers that read them. A payload the
/// host got wrong never throws into the message dispatch: each reader answers an empty optional
/// instead, and the handler still acts on its tag (a failure event still ends the pending load or
/// show, once).
class AdEventReader {
 public:
  using Handler = core::HandlerSet::Handler;

  struct CodeMessage {
    std::int32_t code = 0;
    std::string message;
  };
  struct AdIdMessage {
    std::string adId;
    std::string message;
  };
  struct AdIdRewarded {
    std::string adId;
    bool rewarded = false;
  };

  /// What an unreadable failure event ends its operation with.
  static constexpr std::int32_t MalformedCode = -1;
  static constexpr const char* MalformedMessage = "malformed host message";

  /// {"code": int32, "message": text}.
  static std::optional<CodeMessage> readCodeMessage(const std::string& text);
  /// {"ad_id": text, "message": text}.
  static std::optional<AdIdMessage> readAdIdMessage(const std::string& text);
  /// {"ad_id": text, "rewarded": bool}; "rewarded" is false unless it is the JSON true.
  static std::optional<AdIdRewarded> readAdIdRewarded(const std::string& text);
  /// {"ad_id": text}.
  static std::optional<std::string> readAdId(const std::string& text);

  /// `readCodeMessage`, or, for an unreadable payload, an error line naming the tag (with the body
  /// cut short) and {MalformedCode, MalformedMessage}.
  static CodeMessage codeMessageOrMalformed(core::ILogger& logger, const char* signature, const std::string& tag,
                                            const std::string& text);
  /// The error line of an unreadable payload.
  static void reportMalformed(core::ILogger& logger, const char* signature, const std::string& tag,
                              const std::string& text);

  /// The handlers of a bridge's own event tags, one per payload, each passing what it read on to
  /// `event`. `signature` (the bridge's) begins the error line of an unreadable payload.
  /// A payload that is not read.
  static Handler plain(std::string tag, std::function<void()> event);
  /// "true" when rewarded; any other text is false.
  static Handler flag(std::string tag, std::function<void(bool)> event);
  /// {"code", "message"}: an unreadable one reaches `event` as {MalformedCode, MalformedMessage}.
  static Handler codeMessage(core::ILogger& logger, const char* signature, std::string tag,
                             std::function<void(std::int32_t, const std::string&)> event);
  /// {"ad_id"}, {"ad_id", "message"} and {"ad_id", "rewarded"}: an unreadable one names no ad, and
  /// `unreadable` runs instead of `event` (nothing when it is empty).
  static Handler adId(core::ILogger& logger, const char* signature, std::string tag,
                      std::function<void(const std::string&)> event, std::function<void()> unreadable = {});
  static Handler adIdMessage(core::ILogger& logger, const char* signature, std::string tag,
                             std::function<void(const std::string&, const std::string&)> event,
                             std::function<void()> unreadable = {});
  static Handler adIdRewarded(core::ILogger& logger, const char* signature, std::string tag,
                              std::function<void(const std::string&, bool)> event,
                              std::function<void()> unreadable = {});
};

}  // namespace zo::ads
