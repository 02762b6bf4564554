/*
 * Reads and edits members of rapidjson objects and turns parsed JSON into engine values. The typed
 * getters share findMember() and fall back on a default, while the addMember() and putMember()
 * overloads funnel into the templates add() and put(), which convert through toJson(). Text from
 * files passes parse(), which bounds its nesting before parseValueFromJsonValue() walks the tree
 * recursively. New strings and copies live in the allocator passed along, so it must outlive the
 * object that receives them.
 */
#include "utils/JSONUtils.hpp"

#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

#include <cstdint>
#include <limits>

namespace {

using Value = JSONUtils::Value;
using Allocator = JSONUtils::Allocator;

// The type test comes first because rapidjson's FindMember may only be called on an object. With
// duplicate keys the first one is found.
const Value* findMember(const char* key, const Value& object) {
  if (!object.IsObject()) return nullptr;
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

// Mutable twin for put(). The pointer holds only until the object gains or loses a member, since
// rapidjson may then move its members.
Value* findMember(const char* key, Value& object) {
  if (!object.IsObject()) return nullptr;
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

// The scalar overloads ignore the allocator; they take it so that add() and put() can call
// toJson() alike for every type.
Value toJson(bool value, Allocator&) { return Value(value); }
Value toJson(int value, Allocator&) { return Value(value); }
Value toJson(double value, Allocator&) { return Value(value); }
// Copies the characters with an explicit length, so the caller's string may go away and embedded
// NUL bytes survive.
Value toJson(const std::string& value, Allocator& allocator) {
  return Value(value.data(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}
// A rapidjson value has no plain copy, so the tree is cloned into the allocator. Strings held by
// reference stay references, as with those from getValueMember().
Value toJson(const Value& value, Allocator& allocator) { return Value(value, allocator); }

// Anything but an object is first replaced by an empty one, losing its old content: adding to
// [1,2] leaves just the new member. There is no search for the key, so adding "a" twice stores it
// twice and the getters see the first; put() avoids that.
template <class T>
void add(const char* key, const T& value, Value& object, Allocator& allocator) {
  if (!object.IsObject()) object.SetObject();
  object.AddMember(JSONUtils::makeKey(key, allocator), toJson(value, allocator), allocator);
}

// Overwrites the first member with this key in place, keeping its position, and appends when there
// is none. A target that is not an object also takes the add() path and becomes one.
template <class T>
void put(const char* key, const T& value, Value& object, Allocator& allocator) {
  if (Value* member = findMember(key, object)) {
    *member = toJson(value, allocator);
  } else {
    add(key, value, object, allocator);
  }
}

}  // namespace

// No conversion takes place: 3.0, "3" and 3000000000 all give the default.
int JSONUtils::getIntMember(const char* key, const Value& object, int defaultValue) {
  const Value* member = findMember(key, object);
  return member != nullptr && member->IsInt() ? member->GetInt() : defaultValue;
}

// The default serves only a missing member. One that is present but not the literal true, such as
// 1 or "true", reads as false.
bool JSONUtils::getBoolMember(const char* key, const Value& object, bool defaultValue) {
  const Value* member = findMember(key, object);
  return member == nullptr ? defaultValue : member->IsTrue();
}

// IsNumber also accepts integers, so 3 reads as 3.0.
double JSONUtils::getDoubleMember(const char* key, const Value& object, double defaultValue) {
  const Value* member = findMember(key, object);
  return member != nullptr && member->IsNumber() ? member->GetDouble() : defaultValue;
}

std::string JSONUtils::getStringMember(const char* key, const Value& object, const std::string& defaultValue) {
  const Value* member = findMember(key, object);
  if (member == nullptr || !member->IsString()) return defaultValue;
  return std::string(member->GetString(), member->GetStringLength());
}

// The result refers to the member's characters without copying them, so it is valid only while the
// source object lives and that member is unchanged. A missing or non-string member gives a null
// value.
JSONUtils::Value JSONUtils::getValueMember(const char* key, const Value& object) {
  const Value* member = findMember(key, object);
  if (member == nullptr || !member->IsString()) return Value();
  return Value(rapidjson::StringRef(member->GetString(), member->GetStringLength()));
}

// A Document is itself a Value, so these overloads pass it both as the target object and as the
// source of the allocator.
void JSONUtils::addMember(const char* key, bool value, Document& d) { add(key, value, d, d.GetAllocator()); }
void JSONUtils::addMember(const char* key, int value, Document& d) { add(key, value, d, d.GetAllocator()); }
void JSONUtils::addMember(const char* key, double value, Document& d) { add(key, value, d, d.GetAllocator()); }
void JSONUtils::addMember(const char* key, const std::string& value, Document& d) {
  add(key, value, d, d.GetAllocator());
}
void JSONUtils::addMember(const char* key, const Value& value, Document& d) { add(key, value, d, d.GetAllocator()); }
// For nested objects: pass the allocator of the document that will own o, so that the new member
// lives as long as the tree around it.
void JSONUtils::addMember(const char* key, bool value, Value& o, Allocator& a) { add(key, value, o, a); }
void JSONUtils::addMember(const char* key, int value, Value& o, Allocator& a) { add(key, value, o, a); }
void JSONUtils::addMember(const char* key, double value, Value& o, Allocator& a) { add(key, value, o, a); }
void JSONUtils::addMember(const char* key, const std::string& value, Value& o, Allocator& a) { add(key, value, o, a); }
void JSONUtils::addMember(const char* key, const Value& value, Value& o, Allocator& a) { add(key, value, o, a); }

void JSONUtils::putMember(const char* key, bool value, Document& d) { put(key, value, d, d.GetAllocator()); }
void JSONUtils::putMember(const char* key, int value, Document& d) { put(key, value, d, d.GetAllocator()); }
void JSONUtils::putMember(const char* key, double value, Document& d) { put(key, value, d, d.GetAllocator()); }
void JSONUtils::putMember(const char* key, const std::string& value, Document& d) {
  put(key, value, d, d.GetAllocator());
}
void JSONUtils::putMember(const char* key, const Value& value, Document& d) { put(key, value, d, d.GetAllocator()); }
void JSONUtils::putMember(const char* key, bool value, Value& o, Allocator& a) { put(key, value, o, a); }
void JSONUtils::putMember(const char* key, int value, Value& o, Allocator& a) { put(key, value, o, a); }
void JSONUtils::putMember(const char* key, double value, Value& o, Allocator& a) { put(key, value, o, a); }
void JSONUtils::putMember(const char* key, const std::string& value, Value& o, Allocator& a) { put(key, value, o, a); }
void JSONUtils::putMember(const char* key, const Value& value, Value& o, Allocator& a) { put(key, value, o, a); }

JSONUtils::Value JSONUtils::makeKey(const std::string& key, Allocator& allocator) { return toJson(key, allocator); }

std::string JSONUtils::toString(const Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

// Recurses once per nesting level, so the stack depth follows the input; parse() sets the bound
// for text read here.
engine::Value JSONUtils::parseValueFromJsonValue(const Value& value) {
  switch (value.GetType()) {
    case rapidjson::kNullType: return engine::Value();
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: return engine::Value(value.GetBool());
    case rapidjson::kObjectType: {
      engine::ValueMap map;
      for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
        // Assignment lets the last of duplicate keys win, whereas findMember() returns the first.
        map[std::string(it->name.GetString(), it->name.GetStringLength())] = parseValueFromJsonValue(it->value);
      }
      return engine::Value(std::move(map));
    }
    case rapidjson::kArrayType: {
      engine::ValueVector vector;
      vector.reserve(value.Size());
      for (const auto& element : value.GetArray()) vector.push_back(parseValueFromJsonValue(element));
      return engine::Value(std::move(vector));
    }
    case rapidjson::kStringType: return engine::Value(std::string(value.GetString(), value.GetStringLength()));
    case rapidjson::kNumberType:
      if (value.IsDouble()) return engine::Value(value.GetDouble());
      // 32-bit signed and unsigned integers; the unsigned ones keep their 32 bits as a signed int.
      if (value.IsInt()) return engine::Value(value.GetInt());
      // For example 4294967295 becomes -1 and 2147483648 becomes -2147483648.
      if (value.IsUint()) return engine::Value(static_cast<int>(static_cast<std::int32_t>(value.GetUint())));
      // Integers that fit neither 32-bit form, such as 5000000000, become a null value rather than
      // a truncated number.
      return engine::Value();
  }
  return engine::Value();
}

// Nesting is measured before parsing because rapidjson's default parser recurses for each level
// and could exhaust the stack.
bool JSONUtils::parse(Document& document, const std::string& text) {
  if (engine::jsonNestsDeeperThan(text, MaxNesting)) {
    engine::logWithPriority(engine::LogPriority::Error, "JSONUtils",
                            "JSONUtils: the text nests deeper than %zu levels; not read", MaxNesting);
    // Clears what an earlier parse may have left, so that a refused text cannot pass for its
    // content.
    document.SetNull();
    return false;
  }
  document.Parse(text.c_str(), text.size());
  return !document.HasParseError();
}

engine::Value JSONUtils::parseValueFromJsonFile(const std::string& path) {
  const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
  Document document;
  if (!parse(document, text)) {
    // On this fresh document a refusal for nesting sets no parse error, and parse() has already
    // logged it. Empty text does count as a parse error.
    if (document.HasParseError()) engine::log("GetParseError: %d\n", static_cast<int>(document.GetParseError()));
    return engine::Value();
  }
  return parseValueFromJsonValue(document);
}

engine::ValueMap JSONUtils::parseValueMapFromJsonFile(const std::string& path) {
  const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
  Document document;
  // The root must be an object before asValueMap() is used on it. Failure and an empty object both
  // give an empty map, so callers cannot tell them apart.
  if (!parse(document, text) || !document.IsObject()) return {};
  return parseValueFromJsonValue(document).asValueMap();
}
