#include <zo/ads/AdEventReader.hpp>
#include <zo/bridge/Codec.hpp>
#include <zo/core/ILogger.hpp>

#include <limits>

namespace zo::ads {

namespace {

std::optional<std::int32_t> readInt32(const nlohmann::json& object, const char* key) {
  const auto value = bridge::readInteger(object, key);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

constexpr std::size_t LoggedBodyLength = 120;

}  // namespace

std::optional<AdEventReader::CodeMessage> AdEventReader::readCodeMessage(const std::string& text) {
  const auto object = bridge::readObject(text);
  if (!object) {
    return std::nullopt;
  }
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
  logger.error("%s: malformed host message under tag %s: %s", signature, tag.c_str(),
               bridge::truncateForLog(text, LoggedBodyLength).c_str());
}

}  // namespace zo::ads
