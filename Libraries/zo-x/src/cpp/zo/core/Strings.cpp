/*
 * Stateless helpers for text conversion, lower-casing and splitting.
 */
#include <zo/core/Strings.hpp>

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace zo::core {

std::string toString(bool value) { return value ? "true" : "false"; }

bool toBool(const std::string& text) { return text == "true"; }

std::string toString(float value) {
  std::ostringstream stream;
  // Default precision is six significant digits, so 1234567 becomes "1.23457e+06".
  stream << value;
  return stream.str();
}

std::string str_tolower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> split(std::string text, const std::string& delimiter) {
  // An empty delimiter would match without advancing `start`, and the loop would never end.
  if (delimiter.empty()) throw std::invalid_argument("split: empty delimiter");
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (auto found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + delimiter.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace zo::core
