/*
 * Holds one value of a changing kind: nothing, a boolean, an integer, a double, a string, a vector
 * or a map. type_ says which member counts, and the scalar accessors convert from it, giving
 * false, zero or an empty string for kinds they cannot convert. Containers live on the heap,
 * belong to one Value and are copied in depth.
 */
#include <engine/Value.hpp>

#include <charconv>
#include <cstdlib>

namespace engine {

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN), bool_(v) {}
Value::Value(int v) : type_(Type::INTEGER), int_(v) {}
Value::Value(double v) : type_(Type::DOUBLE), double_(v) {}
Value::Value(float v) : type_(Type::DOUBLE), double_(v) {}
// Without this overload a string literal would convert to bool and make a BOOLEAN. A null pointer
// becomes an empty string.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& o)
    : type_(o.type_),
      bool_(o.bool_),
      int_(o.int_),
      double_(o.double_),
      string_(o.string_),
      vector_(o.vector_ ? std::make_unique<ValueVector>(*o.vector_) : nullptr),
      map_(o.map_ ? std::make_unique<ValueMap>(*o.map_) : nullptr) {}

Value::Value(Value&& o) noexcept = default;

Value& Value::operator=(const Value& o) {
  if (this != &o) {
    // The copy is finished before the old content goes, so a value can be assigned from an element
    // of its own container, and a copy that throws leaves this one unchanged.
    Value copy(o);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_;
    case Type::INTEGER: return int_ != 0;
    case Type::DOUBLE: return double_ != 0;
    // Only these three spellings are false; "0.0" and "no" count as true.
    case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
    default: return false;
  }
}

int Value::asInt() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1 : 0;
    case Type::INTEGER: return int_;
    case Type::DOUBLE: return static_cast<int>(double_);
    // Reads the leading number and ignores the rest: "12px" gives 12 and "px" gives 0.
    case Type::STRING: return static_cast<int>(std::strtol(string_.c_str(), nullptr, 10));
    default: return 0;
  }
}

double Value::asDouble() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1.0 : 0.0;
    case Type::INTEGER: return int_;
    case Type::DOUBLE: return double_;
    case Type::STRING: return std::strtod(string_.c_str(), nullptr);
    default: return 0.0;
  }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? "true" : "false";
    case Type::INTEGER: return std::to_string(int_);
    case Type::DOUBLE: {
      char buffer[64];
      // Writes the shortest text that reads back as the same double, so 1.0 gives "1". A value
      // made from 0.1f shows its widened digits, 0.10000000149011612. No terminator is written,
      // hence the end pointer below.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, double_);
      return std::string(buffer, result.ptr);
    }
    case Type::STRING: return string_;
    default: return std::string();
  }
}

namespace {
const ValueVector& emptyVector() {
  // Never freed, so references handed out stay valid even while statics are destroyed at exit.
  static const ValueVector* v = new ValueVector();
  return *v;
}
const ValueMap& emptyMap() {
  static const ValueMap* m = new ValueMap();
  return *m;
}
}  // namespace

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : emptyVector(); }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }

// The writable forms turn a value of another kind into an empty container of the asked kind.
ValueVector& Value::asValueVector() {
  // The assignment replaces the other members too, so a map held before is dropped.
  if (!vector_) *this = Value(ValueVector());
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (!map_) *this = Value(ValueMap());
  return *map_;
}

bool Value::operator==(const Value& o) const {
  // Kinds are not converted for comparison: integer 1 and double 1.0 differ.
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return bool_ == o.bool_;
    case Type::INTEGER: return int_ == o.int_;
    case Type::DOUBLE: return double_ == o.double_;
    case Type::STRING: return string_ == o.string_;
    case Type::VECTOR: return *vector_ == *o.vector_;
    case Type::MAP: return *map_ == *o.map_;
  }
  return false;
}

}  // namespace engine
