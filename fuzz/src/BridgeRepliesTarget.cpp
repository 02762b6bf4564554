#include <fuzz/OracleFailure.hpp>

#include <zo/bridge/Codec.hpp>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "Runs.hpp"

namespace fuzz {
namespace {

// The whole number a decimal conversion reads at the start of `text`, as the codec's header
// states it (leading blanks, an optional sign, at least one digit, range checked), by another
// route: std::from_chars. Nothing when no digit follows; `outOfRange` when the number does not fit.
template <class T>
std::optional<T> reference(const std::string& text, bool& outOfRange) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i + 1 < text.size() && text[i] == '+' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
  T value{};
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  outOfRange = error == std::errc::result_out_of_range;
  if (error != std::errc()) return std::nullopt;
  return value;
}

template <class T, class Convert>
void checkWhole(const std::string& reply, Convert convert) {
  bool outOfRange = false;
  const std::optional<T> expected = reference<T>(reply, outOfRange);
  try {
    const T value = convert(reply);
    expect(expected == value, "a whole-number reply reads as the reference reads it");
  } catch (const std::out_of_range&) {
    expect(outOfRange, "a whole-number reply out of range is one the reference finds out of range");
  } catch (const std::invalid_argument&) {
    expect(!expected && !outOfRange, "a whole-number reply refused is one without digits");
  }
}

}  // namespace

// Oracles: the whole-number decoders agree with an independent conversion; a JSON reply that
// parses writes a text that parses to the same value. Only the exceptions the decoders promise
// may leave them.
void runBridgeReplies(std::string_view input) {
  const std::string reply(input);
  expect(zo::bridge::toBool(reply) == (reply == "true"), "only \"true\" is true");
  checkWhole<std::int32_t>(reply, zo::bridge::toInt32);
  checkWhole<std::int64_t>(reply, zo::bridge::toInt64);
  try {
    zo::bridge::toDouble(reply);
  } catch (const std::out_of_range&) {
  } catch (const std::invalid_argument&) {
  }
  try {
    const nlohmann::json value = zo::bridge::toJson(reply);
    expect(zo::bridge::toJson(value.dump()) == value, "a JSON reply written again parses to the same value");
  } catch (const nlohmann::json::parse_error&) {
  }
}

}  // namespace fuzz
