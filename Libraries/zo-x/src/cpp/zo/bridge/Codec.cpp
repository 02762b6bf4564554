#include <zo/bridge/Codec.hpp>

#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

#include <utility>
#include <vector>

namespace zo::bridge {

std::string compact(const nlohmann::json& payload) { return payload.dump(); }

bool toBool(const std::string& reply) { return reply == "true"; }

std::string toText(bool value) { return value ? "true" : "false"; }

std::int32_t toInt32(const std::string& reply) { return std::stoi(reply); }

std::int64_t toInt64(const std::string& reply) { return std::stoll(reply); }

double toDouble(const std::string& reply) { return std::stod(reply); }

namespace {

// Refuses a text nested deeper than MaxNesting, with an error line.
bool nestsTooDeep(const std::string& text) {
  if (!engine::jsonNestsDeeperThan(text, MaxNesting)) return false;
  engine::logWithPriority(engine::LogPriority::Error, "zo_x",
                          "zo::bridge: a host message nests deeper than %zu levels; refused", MaxNesting);
  return true;
}

}  // namespace

nlohmann::json toJson(const std::string& reply) {
  if (nestsTooDeep(reply)) {
    throw nlohmann::json::parse_error::create(101, 0, "nesting deeper than " + std::to_string(MaxNesting) + " levels",
                                              nullptr);
  }
  try {
    return nlohmann::json::parse(reply);
  } catch (const nlohmann::json::out_of_range& e) {
    // The library reports a number beyond a double's range as out of range; to a caller it is a
    // reply that does not parse.
    throw nlohmann::json::parse_error::create(101, 0, e.what(), nullptr);
  }
}

std::optional<nlohmann::json> readObject(const std::string& message) {
  if (nestsTooDeep(message)) return std::nullopt;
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

// The length of the UTF-8 sequence that a lead byte announces; 1 for ASCII and 0 for a byte that
// leads none.
std::size_t sequenceLength(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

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
  if (isContinuationByte(secret[start])) {
    // The character that the first shown byte continues begins at most three bytes before it, with
    // a lead byte whose length reaches that byte; otherwise the stray bytes are left out.
    std::size_t lead = start;
    while (start - lead < 3 && isContinuationByte(secret[lead])) --lead;
    if (!isContinuationByte(secret[lead]) && lead + sequenceLength(secret[lead]) > start) {
      start = lead;
    } else {
      while (start < secret.size() && isContinuationByte(secret[start])) ++start;
    }
  }
  return "..." + secret.substr(start);
}

std::string maskAppId(const std::string& id) {
  constexpr std::size_t shown = 4;
  // The whole characters of the id, as (first byte, length); bytes that begin none are skipped.
  std::vector<std::pair<std::size_t, std::size_t>> characters;
  for (std::size_t i = 0; i < id.size();) {
    const std::size_t length = sequenceLength(id[i]);
    bool whole = length > 0 && i + length <= id.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = isContinuationByte(id[i + k]);
    if (whole) {
      characters.emplace_back(i, length);
      i += length;
    } else {
      ++i;
    }
  }
  std::string masked = "...";
  if (characters.size() <= shown) return masked;
  for (auto it = characters.end() - shown; it != characters.end(); ++it) masked.append(id, it->first, it->second);
  return masked;
}

}  // namespace zo::bridge
