#pragma once

// Encodings shared by every plugin bridge.
//
// Outgoing: no argument is "", one text goes unchanged, a boolean as "true"/"false", anything else
// as one compact JSON object (keys in ascending byte order, non-ASCII written as UTF-8). Text that
// is not valid UTF-8 makes the JSON writing throw before anything is sent.
// Incoming: a boolean is true only for exactly "true"; whole numbers and doubles use the standard
// decimal conversions (leading blanks, optional sign, at least one digit, range checked); JSON is
// parsed strictly. The lenient readers at the end are for host events, where a malformed message
// must be logged and dropped rather than thrown out of a handler. JSON nested deeper than
// MaxNesting levels is malformed (the host's messages nest a few levels): refused before it is
// parsed, with an error line.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zo::bridge {

/// The deepest nesting of arrays and objects that a reply or a host event may have.
inline constexpr std::size_t MaxNesting = 32;

/// The compact JSON text of a payload.
std::string compact(const nlohmann::json& payload);

/// One parameter value (an integer, a double, a text or a boolean) as JSON.
template <class... Ts>
nlohmann::json toJson(const std::variant<Ts...>& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

/// A map of parameter values as one JSON object.
template <class Map>
nlohmann::json toJsonObject(const Map& parameters) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [name, value] : parameters) object[name] = toJson(value);
  return object;
}

bool toBool(const std::string& reply);
std::string toText(bool value);
std::int32_t toInt32(const std::string& reply);
std::int64_t toInt64(const std::string& reply);
double toDouble(const std::string& reply);
/// Strict: throws the JSON library's parse error, also for a number beyond the range of a double
/// and for nesting deeper than MaxNesting.
nlohmann::json toJson(const std::string& reply);

/// The message parsed as a JSON object, or nothing when it does not parse or is not an object.
std::optional<nlohmann::json> readObject(const std::string& message);
/// A member of the given type, or nothing when it is missing or of another type.
std::optional<std::string> readString(const nlohmann::json& object, const char* key);
std::optional<std::int64_t> readInteger(const nlohmann::json& object, const char* key);
std::optional<bool> readBool(const nlohmann::json& object, const char* key);

/// A text for a log line: at most `limit` bytes of it, cut between characters, with "..." when cut.
std::string truncateForLog(const std::string& text, std::size_t limit = 64);
/// A secret for a log line: only its end, the characters that its last four bytes belong to (four
/// characters of ASCII, one of a four-byte character), and nothing of one of 8 bytes or fewer. In
/// text that is not UTF-8, bytes that do not belong to a character there are not shown.
std::string maskSecret(const std::string& secret);
/// A public identifier (a network's app or game id) for a log line: "..." and its last four
/// characters, or "..." alone for one of four characters or fewer. Bytes that begin no UTF-8
/// character are not shown.
std::string maskAppId(const std::string& id);

}  // namespace zo::bridge
