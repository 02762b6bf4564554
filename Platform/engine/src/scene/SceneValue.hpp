#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::scene {

class SceneDocument;

/// A value of a SceneDocument (a view: it is valid while its document lives), or no value (a
/// missing member or element, which is none of the types). Numbers convert as nlohmann's `get`
/// converts them; "integer" is a signed or unsigned whole number, as `is_number_integer` says.
class SceneValue {
 public:
  enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  SceneValue() = default;
  SceneValue(const SceneDocument* document, std::uint32_t index) : document_(document), index_(index) {}

  /// There is a value (a member or element that exists).
  explicit operator bool() const { return document_ != nullptr; }
  bool isObject() const { return is(Type::Object); }
  bool isArray() const { return is(Type::Array); }
  bool isString() const { return is(Type::String); }
  bool isBoolean() const { return is(Type::Boolean); }
  bool isNumber() const { return isInteger() || is(Type::Float); }
  bool isInteger() const { return is(Type::Integer) || is(Type::Unsigned); }
  bool isUnsigned() const { return is(Type::Unsigned); }

  /// False unless a boolean.
  bool boolean() const;
  /// Numbers only (0 for anything else), converted as static_cast does.
  std::int64_t asInt64() const;
  std::uint64_t asUint64() const;
  double asDouble() const;
  float asFloat() const;
  /// A string's text, NUL-terminated in the document ("" for anything else, also NUL-terminated).
  std::string_view text() const;

  /// An array's elements or an object's members (0 for anything else).
  std::size_t size() const;
  /// An array's element (no value when out of range or not an array).
  SceneValue operator[](std::size_t index) const;
  /// An object's member of this key (its last, when repeated); no value when absent.
  SceneValue member(std::string_view key) const;
  bool contains(std::string_view key) const { return static_cast<bool>(member(key)); }

  /// The value as nlohmann's dump writes it (for error lines).
  std::string dump() const;

  /// The elements of an array (none for anything else).
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SceneValue;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SceneValue;
    Iterator(const SceneDocument* document, std::uint32_t index) : document_(document), index_(index) {}
    SceneValue operator*() const { return SceneValue(document_, index_); }
    Iterator& operator++();
    bool operator==(const Iterator& o) const { return index_ == o.index_; }
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    const SceneDocument* document_;
    std::uint32_t index_;
  };
  Iterator begin() const;
  Iterator end() const;

 private:
  bool is(Type type) const;

  const SceneDocument* document_ = nullptr;
  std::uint32_t index_ = 0;
};

}  // namespace engine::scene
