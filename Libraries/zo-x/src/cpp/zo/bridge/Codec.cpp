#include <zo/bridge/Codec.hpp>

namespace zo::bridge {

std::string compact(const nlohmann::json& payload) { return payload.dump(); }

bool toBool(const std::string& reply) { return reply == "true"; }

std::string toText(bool value) { return value ? "true" : "false"; }

std::int32_t toInt32(const std::string& reply) { return std::stoi(reply); }

std::int64_t toInt64(const std::string& reply) { return std::stoll(reply); }

double toDouble(const std::string& reply) { return std::stod(reply); }

nlohmann::json toJson(const std::string& reply) { return nlohmann::json::parse(reply); }

std::optional<nlohmann::json> readObject(const std::string& message) {
  nlohmann::json parsed = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

std::optional<std::string> readString(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<std::int64_t> readInteger(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<bool> readBool(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

namespace {

// True for the bytes that continue a UTF-8 sequence (10xxxxxx).
bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string truncateForLog(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // Cut before a character, never inside one: the log line stays valid UTF-8.
  std::size_t end = limit;
  while (end > 0 && isContinuationByte(text[end])) --end;
  return text.substr(0, end) + "...";
}

std::string maskSecret(const std::string& secret) {
  // A short secret would be mostly shown by its last four characters: show none of it.
  if (secret.size() <= 8) return "...";
  std::size_t start = secret.size() - 4;
  while (start > 0 && isContinuationByte(secret[start])) --start;
  return "..." + secret.substr(start);
}

}  // namespace zo::bridge
