#pragma once

// The text codec of a data item's value type: `load` reads the stored text, `store` writes it.
// Numbers are decimal. The conversions are the standard ones: leading white space is skipped and
// text after the number is ignored; text without a number throws std::invalid_argument and a
// value outside the type throws std::out_of_range.

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zo {

template <class T>
struct DataTraits;

template <>
struct DataTraits<bool> {
  /// Exactly "1" or "0"; anything else throws std::invalid_argument("DataTraits<bool>").
  static bool load(const std::string& text) {
    if (text == "1") return true;
    if (text == "0") return false;
    throw std::invalid_argument("DataTraits<bool>");
  }
  static std::string store(bool value) { return value ? "1" : "0"; }
};

template <>
struct DataTraits<int> {
  static int load(const std::string& text) { return std::stoi(text); }
  static std::string store(int value) { return std::to_string(value); }
};

template <>
struct DataTraits<long> {
  static long load(const std::string& text) { return std::stol(text); }
  static std::string store(long value) { return std::to_string(value); }
};

template <>
struct DataTraits<long long> {
  static long long load(const std::string& text) { return std::stoll(text); }
  static std::string store(long long value) { return std::to_string(value); }
};

template <>
struct DataTraits<unsigned int> {
  /// The unsigned long conversion, refused above 2^32 - 1 (which also refuses "-1", wrapped by
  /// the conversion) with std::out_of_range("data_traits_unsigned_int").
  static unsigned int load(const std::string& text) {
    const unsigned long value = std::stoul(text);
    if (value > 0xFFFFFFFFul) throw std::out_of_range("data_traits_unsigned_int");
    return static_cast<unsigned int>(value);
  }
  static std::string store(unsigned int value) { return std::to_string(value); }
};

template <>
struct DataTraits<unsigned long> {
  static unsigned long load(const std::string& text) { return std::stoul(text); }
  static std::string store(unsigned long value) { return std::to_string(value); }
};

template <>
struct DataTraits<unsigned long long> {
  static unsigned long long load(const std::string& text) { return std::stoull(text); }
  static std::string store(unsigned long long value) { return std::to_string(value); }
};

namespace detail {
/// The shortest text that reads back as the same floating-point value.
template <class F>
std::string shortestText(F value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace detail

template <>
struct DataTraits<float> {
  static float load(const std::string& text) { return std::stof(text); }
  static std::string store(float value) { return detail::shortestText(value); }
};

template <>
struct DataTraits<double> {
  static double load(const std::string& text) { return std::stod(text); }
  static std::string store(double value) { return detail::shortestText(value); }
};

template <>
struct DataTraits<std::string> {
  static std::string load(const std::string& text) { return text; }
  static std::string store(const std::string& value) { return value; }
};

}  // namespace zo
