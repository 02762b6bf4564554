#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zo::core {
class ILogger;
}

namespace zo::ads {

/// Lenient readers of the ad events' JSON payloads. A payload the host got wrong never throws
/// into the message dispatch: each reader answers an empty optional instead, and the handler
/// still acts on its tag (a failure event still ends the pending load or show, once).
class AdEventReader {
 public:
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
};

}  // namespace zo::ads
