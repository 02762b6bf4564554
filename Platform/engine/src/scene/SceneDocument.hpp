#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SceneValue.hpp"

namespace engine::scene {

/// A JSON text parsed (by nlohmann's SAX parser) into one compact block for the scene-file reader:
/// every value is an entry of one array in document order, a container followed by its subtree,
/// and every key and string is kept once, NUL-terminated, in one character buffer. Reading a
/// value needs no allocation and the whole document is freed at once, where a DOM would make a
/// map, a vector or a string per value.
///
/// The values keep the types nlohmann's parser gives them (signed, unsigned or floating numbers),
/// and an object with a repeated key answers its last value, as a parsed DOM does.
class SceneDocument {
 public:
  /// Null when the text is not one JSON value (the same strict parse as a DOM's: nothing but
  /// white space may follow the value).
  static std::shared_ptr<const SceneDocument> parse(std::string_view text);

  SceneValue root() const { return SceneValue(this, 0); }
  /// The memory the document holds.
  std::size_t memoryBytes() const;

 private:
  friend class SceneValue;
  friend struct SceneDocumentBuilder;

  // 24 bytes a value.
  struct Entry {
    SceneValue::Type type = SceneValue::Type::Null;
    std::uint32_t key = 0, keyLength = 0;  // the key of an object's member, in strings_
    std::uint32_t next = 0;                // the entry after this value's subtree
    union {
      bool boolean;
      std::int64_t integer;
      std::uint64_t whole;
      double real;
      struct {
        std::uint32_t offset, length;
      } text;
    };
    Entry() : integer(0) {}
  };

  std::vector<Entry> entries_;
  std::string strings_;
};

}  // namespace engine::scene
