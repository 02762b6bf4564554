/*
 * Reads values straight out of a parsed document's flat entry array; only `dump` builds anything.
 * A view is a document pointer and an entry index: the entry's type tag decides which union member
 * may be read, and text comes from the shared character buffer. Children are walked from the entry
 * after the container by following `next`, which jumps over a child's whole subtree. A view
 * without a document answers as empty, so lookups can be chained without checks in between.
 */
#include "SceneValue.hpp"

#include <nlohmann/json.hpp>

#include "SceneDocument.hpp"

namespace engine::scene {

// The document is tested first, so accessors that pass this test may read the entry without a
// check of their own.
bool SceneValue::is(Type type) const { return document_ && document_->entries_[index_].type == type; }

bool SceneValue::boolean() const { return is(Type::Boolean) && document_->entries_[index_].boolean; }

std::int64_t SceneValue::asInt64() const {
  if (!document_) return 0;
  const auto& e = document_->entries_[index_];
  switch (e.type) {
    case Type::Integer: return e.integer;
    case Type::Unsigned: return static_cast<std::int64_t>(e.whole);
    // The fraction is dropped towards zero: -2.7 gives -2.
    case Type::Float: return static_cast<std::int64_t>(e.real);
    default: return 0;
  }
}

std::uint64_t SceneValue::asUint64() const {
  if (!document_) return 0;
  const auto& e = document_->entries_[index_];
  switch (e.type) {
    // A negative number wraps modulo 2^64: -1 gives 18446744073709551615.
    case Type::Integer: return static_cast<std::uint64_t>(e.integer);
    case Type::Unsigned: return e.whole;
    case Type::Float: return static_cast<std::uint64_t>(e.real);
    default: return 0;
  }
}

double SceneValue::asDouble() const {
  if (!document_) return 0;
  const auto& e = document_->entries_[index_];
  switch (e.type) {
    case Type::Integer: return static_cast<double>(e.integer);
    case Type::Unsigned: return static_cast<double>(e.whole);
    case Type::Float: return e.real;
    default: return 0;
  }
}

float SceneValue::asFloat() const {
  if (!document_) return 0;
  const auto& e = document_->entries_[index_];
  switch (e.type) {
    case Type::Integer: return static_cast<float>(e.integer);
    case Type::Unsigned: return static_cast<float>(e.whole);
    case Type::Float: return static_cast<float>(e.real);
    default: return 0;
  }
}

std::string_view SceneValue::text() const {
  if (!is(Type::String)) return std::string_view("");
  const auto& e = document_->entries_[index_];
  // The stored length bounds the view, so a NUL inside the string does not cut it short.
  return std::string_view(document_->strings_.data() + e.text.offset, e.text.length);
}

std::size_t SceneValue::size() const {
  if (!isArray() && !isObject()) return 0;
  const auto& entries = document_->entries_;
  std::size_t n = 0;
  // For [1, [2, 3], 4] at index 0 the walk visits entries 1, 2 and 5 and stops at 6: three
  // elements, the nested two not counted.
  for (std::uint32_t i = index_ + 1; i < entries[index_].next; i = entries[i].next) ++n;
  return n;
}

SceneValue SceneValue::operator[](std::size_t index) const {
  if (!isArray()) return {};
  auto it = begin();
  // Steps from the front, so the cost grows with the index; iterate to read a whole array.
  for (std::size_t i = 0; i < index && it != end(); ++i) ++it;
  return it != end() ? *it : SceneValue();
}

SceneValue SceneValue::member(std::string_view key) const {
  if (!isObject()) return {};
  const auto& entries = document_->entries_;
  const char* strings = document_->strings_.data();
  SceneValue found;
  const std::uint32_t end = entries[index_].next;
  for (std::uint32_t i = index_ + 1; i < end; i = entries[i].next) {
    const auto& e = entries[i];
    // No early exit: a later member with the same key must replace the one found.
    if (std::string_view(strings + e.key, e.keyLength) == key) found = SceneValue(document_, i);
  }
  return found;
}

SceneValue::Iterator& SceneValue::Iterator::operator++() {
  // Not to be called on an end iterator, whose index may lie past the last entry.
  index_ = document_->entries_[index_].next;
  return *this;
}

SceneValue::Iterator SceneValue::begin() const {
  // Anything but an array gets 0 here and in `end`, so a range loop over it makes no turns.
  return isArray() ? Iterator(document_, index_ + 1) : Iterator(document_, 0);
}

SceneValue::Iterator SceneValue::end() const {
  return isArray() ? Iterator(document_, document_->entries_[index_].next) : Iterator(document_, 0);
}

std::string SceneValue::dump() const {
  // The value rebuilt as nlohmann's, which writes it (only error lines ask, for numbers).
  auto toJson = [](const auto& self, const SceneValue& v) -> nlohmann::json {
    if (!v) return nullptr;
    const auto& e = v.document_->entries_[v.index_];
    switch (e.type) {
      case Type::Null: return nullptr;
      case Type::Boolean: return e.boolean;
      case Type::Integer: return e.integer;
      case Type::Unsigned: return e.whole;
      case Type::Float: return e.real;
      case Type::String: return std::string(v.text());
      case Type::Array: {
        nlohmann::json out = nlohmann::json::array();
        for (const SceneValue element : v) out.push_back(self(self, element));
        return out;
      }
      case Type::Object: {
        nlohmann::json out = nlohmann::json::object();
        const auto& entries = v.document_->entries_;
        for (std::uint32_t i = v.index_ + 1; i < e.next; i = entries[i].next) {
          // Assignment overwrites, so a repeated key keeps its last value, as in `member`.
          out[std::string(v.document_->strings_.data() + entries[i].key, entries[i].keyLength)] =
              self(self, SceneValue(v.document_, i));
        }
        return out;
      }
    }
    return nullptr;
  };
  return toJson(toJson, *this).dump();
}

}  // namespace engine::scene
