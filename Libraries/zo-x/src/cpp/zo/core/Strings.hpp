#pragma once

#include <string>
#include <vector>

namespace zo::core {

/// "true" or "false": how booleans travel over the message bridge.
std::string toString(bool value);
/// True only for exactly "true".
bool toBool(const std::string& text);
/// The general notation of printf's %g: 0.5 -> "0.5", 3 -> "3", 1e7 -> "1e+07".
std::string toString(float value);
/// Lowers the ASCII letters; every other byte, UTF-8 sequences included, is kept.
std::string str_tolower(std::string text);
/// Splits at every occurrence of `delimiter`, keeping empty pieces: "a&&b" -> {"a", "", "b"},
/// "" -> {""}. An empty delimiter throws std::invalid_argument.
std::vector<std::string> split(std::string text, const std::string& delimiter);

}  // namespace zo::core
