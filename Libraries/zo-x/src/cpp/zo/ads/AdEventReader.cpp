#include <zo/ads/AdEventReader.hpp>
#include <zo/core/ILogger.hpp>

#include <nlohmann/json.hpp>

#include <limits>

namespace zo::ads {

namespace {

using nlohmann::json;

/// The payload as a JSON object, or a discarded value.
json parseObject(const std::string& text) {
  json value = json::parse(text, nullptr, false);
  return value.is_object() ? value : json(json::value_t::discarded);
}

std::optional<std::string> readText(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<std::int32_t> readInt32(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) {
    return std::nullopt;
  }
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  if (it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

constexpr std::size_t LoggedBodyLength = 120;

}  // namespace

std::optional<AdEventReader::CodeMessage> AdEventReader::readCodeMessage(const std::string& text) {
  const json object = parseObject(text);
  if (object.is_discarded()) {
    return std::nullopt;
  }
  auto code = readInt32(object, "code");
  auto message = readText(object, "message");
  if (!code || !message) {
    return std::nullopt;
  }
  return CodeMessage{*code, std::move(*message)};
}

std::optional<AdEventReader::AdIdMessage> AdEventReader::readAdIdMessage(const std::string& text) {
  const json object = parseObject(text);
  if (object.is_discarded()) {
    return std::nullopt;
  }
  auto adId = readText(object, "ad_id");
  auto message = readText(object, "message");
  if (!adId || !message) {
    return std::nullopt;
  }
  return AdIdMessage{std::move(*adId), std::move(*message)};
}

std::optional<AdEventReader::AdIdRewarded> AdEventReader::readAdIdRewarded(const std::string& text) {
  const json object = parseObject(text);
  if (object.is_discarded()) {
    return std::nullopt;
  }
  auto adId = readText(object, "ad_id");
  if (!adId) {
    return std::nullopt;
  }
  const auto rewarded = object.find("rewarded");
  return AdIdRewarded{std::move(*adId), rewarded != object.end() && rewarded->is_boolean() && rewarded->get<bool>()};
}

std::optional<std::string> AdEventReader::readAdId(const std::string& text) {
  const json object = parseObject(text);
  if (object.is_discarded()) {
    return std::nullopt;
  }
  return readText(object, "ad_id");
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
  std::string body = text;
  if (body.size() > LoggedBodyLength) {
    // Cut at a character boundary, never inside a UTF-8 sequence.
    std::size_t end = LoggedBodyLength;
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0u) == 0x80u) {
      --end;
    }
    body = body.substr(0, end) + "...";
  }
  logger.error("%s: malformed host message under tag %s: %s", signature, tag.c_str(), body.c_str());
}

}  // namespace zo::ads
