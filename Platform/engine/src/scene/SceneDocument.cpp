#include "SceneDocument.hpp"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine::scene {

// nlohmann's SAX events, appended to the document's entries.
struct SceneDocumentBuilder {
  using json = nlohmann::json;
  using Entry = SceneDocument::Entry;
  using Type = SceneValue::Type;

  SceneDocument& document;
  std::vector<std::uint32_t> open;                     // the containers being filled, innermost last
  std::uint32_t pendingKey = 0, pendingKeyLength = 0;  // the key of the member that comes next

  // Offsets are 32 bits: a text too large for them is refused (no scene file comes near).
  static constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max() - 1;

  Entry* add(Type type) {
    auto& entries = document.entries_;
    if (entries.size() >= kLimit) return nullptr;
    const auto index = static_cast<std::uint32_t>(entries.size());
    Entry& e = entries.emplace_back();
    e.type = type;
    e.next = index + 1;
    if (!open.empty()) {
      const Entry& parent = entries[open.back()];
      if (parent.type == Type::Object) {
        e.key = pendingKey;
        e.keyLength = pendingKeyLength;
      }
    }
    return &e;
  }
  bool store(const std::string& s, std::uint32_t& offset, std::uint32_t& length) {
    auto& strings = document.strings_;
    if (strings.size() + s.size() >= kLimit) return false;
    offset = static_cast<std::uint32_t>(strings.size());
    length = static_cast<std::uint32_t>(s.size());
    strings.append(s);
    strings.push_back('\0');
    return true;
  }
  bool open_(Type type) {
    if (!add(type)) return false;
    open.push_back(static_cast<std::uint32_t>(document.entries_.size() - 1));
    return true;
  }
  bool close() {
    document.entries_[open.back()].next = static_cast<std::uint32_t>(document.entries_.size());
    open.pop_back();
    return true;
  }

  bool null() { return add(Type::Null) != nullptr; }
  bool boolean(bool v) {
    Entry* e = add(Type::Boolean);
    if (e) e->boolean = v;
    return e != nullptr;
  }
  bool number_integer(json::number_integer_t v) {
    Entry* e = add(Type::Integer);
    if (e) e->integer = v;
    return e != nullptr;
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Entry* e = add(Type::Unsigned);
    if (e) e->whole = v;
    return e != nullptr;
  }
  bool number_float(json::number_float_t v, const json::string_t&) {
    Entry* e = add(Type::Float);
    if (e) e->real = v;
    return e != nullptr;
  }
  bool string(json::string_t& v) {
    std::uint32_t offset = 0, length = 0;
    if (!store(v, offset, length)) return false;
    Entry* e = add(Type::String);
    if (!e) return false;
    e->text.offset = offset;
    e->text.length = length;
    return true;
  }
  bool binary(json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return open_(Type::Object); }
  bool key(json::string_t& k) { return store(k, pendingKey, pendingKeyLength); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open_(Type::Array); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

std::shared_ptr<const SceneDocument> SceneDocument::parse(std::string_view text) {
  auto document = std::make_shared<SceneDocument>();
  // About one value per 13 bytes of a scene file, and 60 % of it keys and strings: reserved so
  // that a kept document holds little more than it uses.
  document->entries_.reserve(text.size() / 12 + 8);
  document->strings_.reserve(text.size() * 2 / 3 + 8);
  SceneDocumentBuilder builder{*document, {}};
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder) || document->entries_.empty()) return nullptr;
  return document;
}

std::size_t SceneDocument::memoryBytes() const {
  return sizeof(*this) + entries_.capacity() * sizeof(Entry) + strings_.capacity();
}

}  // namespace engine::scene
