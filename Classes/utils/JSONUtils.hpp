#pragma once

// Static helpers over the RapidJSON document model: typed getters with defaults, appending and
// replacing members, compact text, and conversion of JSON into the engine's value tree.
// Getters test the member's kind and answer the default on a mismatch, so a hand-edited file can
// never make them abort.

#include "utils/RapidJson.hpp"

#include <engine/Value.hpp>

#include <cstddef>
#include <string>

class JSONUtils {
 public:
  using Value = rapidjson::Value;
  using Document = rapidjson::Document;
  using Allocator = rapidjson::Document::AllocatorType;

  /// The deepest nesting the game's data files may have ("gamedata.json" and "leveldata.json"
  /// nest three levels at most); deeper text is refused before it is parsed.
  static constexpr std::size_t MaxNesting = 32;
  /// Parses `text` into the document. False when the text nests deeper than MaxNesting (with an
  /// error line; nothing is parsed) or does not parse (the document's parse error says why).
  static bool parse(Document& document, const std::string& text);

  static int getIntMember(const char* key, const Value& object, int defaultValue);
  /// True only for the literal true; false for any other present member.
  static bool getBoolMember(const char* key, const Value& object, bool defaultValue);
  /// Any number, integers converted.
  static double getDoubleMember(const char* key, const Value& object, double defaultValue);
  static std::string getStringMember(const char* key, const Value& object, const std::string& defaultValue);
  /// A text value referring to (not copying) the member's text; null when absent or not a text.
  static Value getValueMember(const char* key, const Value& object);

  // Appending: never looks for an existing member, so a key can occur twice.
  static void addMember(const char* key, bool value, Document& document);
  static void addMember(const char* key, int value, Document& document);
  static void addMember(const char* key, double value, Document& document);
  static void addMember(const char* key, const std::string& value, Document& document);
  static void addMember(const char* key, const Value& value, Document& document);
  static void addMember(const char* key, bool value, Value& object, Allocator& allocator);
  static void addMember(const char* key, int value, Value& object, Allocator& allocator);
  static void addMember(const char* key, double value, Value& object, Allocator& allocator);
  static void addMember(const char* key, const std::string& value, Value& object, Allocator& allocator);
  static void addMember(const char* key, const Value& value, Value& object, Allocator& allocator);

  // Replacing: the existing member's value is replaced, otherwise the member is appended.
  static void putMember(const char* key, bool value, Document& document);
  static void putMember(const char* key, int value, Document& document);
  static void putMember(const char* key, double value, Document& document);
  static void putMember(const char* key, const std::string& value, Document& document);
  static void putMember(const char* key, const Value& value, Document& document);
  static void putMember(const char* key, bool value, Value& object, Allocator& allocator);
  static void putMember(const char* key, int value, Value& object, Allocator& allocator);
  static void putMember(const char* key, double value, Value& object, Allocator& allocator);
  static void putMember(const char* key, const std::string& value, Value& object, Allocator& allocator);
  static void putMember(const char* key, const Value& value, Value& object, Allocator& allocator);

  static Value makeKey(const std::string& key, Allocator& allocator);

  /// Compact JSON text of the value.
  static std::string toString(const Value& value);

  static engine::Value parseValueFromJsonValue(const Value& value);
  /// The file's root as an engine value; logs "GetParseError: %d\n" and answers the empty value
  /// when it does not parse.
  static engine::Value parseValueFromJsonFile(const std::string& path);
  /// The file's root as a map; empty when it does not parse or is not an object.
  static engine::ValueMap parseValueMapFromJsonFile(const std::string& path);
};
