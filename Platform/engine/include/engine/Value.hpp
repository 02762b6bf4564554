#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

/// A loosely typed value, as read from property lists: none, bool, int, double, string, vector
/// or map. Conversions between the scalar kinds are lenient (a string "12" reads as 12);
/// `asString` writes an int in decimal, a double in its shortest round-trip form and a bool as
/// "true" / "false".
class Value {
 public:
  enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

  Value();
  Value(bool v);
  Value(int v);
  Value(double v);
  Value(float v);
  Value(const char* v);
  Value(std::string v);
  Value(ValueVector v);
  Value(ValueMap v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::NONE; }

  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;
  /// Empty containers for other kinds (the writable forms turn the value into one).
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  ValueVector& asValueVector();
  ValueMap& asValueMap();

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  static const Value Null;

 private:
  Type type_ = Type::NONE;
  bool bool_ = false;
  int int_ = 0;
  double double_ = 0;
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
