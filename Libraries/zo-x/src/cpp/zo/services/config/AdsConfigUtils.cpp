/*
 * Translates configuration strings to enum values and back, sorts formats into banner and
 * full-screen kinds, and reads JSON numbers as checked 32-bit integers. Each enum has one table
 * that serves both directions, so a new network or format needs a single row there. A new format
 * must also be added to one of the two kind tests, or it gets the plain null ad.
 */
#include <zo/ads/NonNegative.hpp>
#include <zo/ads/NullAd.hpp>
#include <zo/ads/NullBannerAd.hpp>
#include <zo/ads/NullFullScreenAd.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace zo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;

constexpr std::array<std::pair<AdNetwork, const char*>, 6> kNetworks{{
    {AdNetwork::AdMob, "ad_mob"},
    {AdNetwork::AppLovin, "app_lovin"},
    {AdNetwork::FacebookAds, "facebook_ads"},
    {AdNetwork::IronSource, "iron_source"},
    {AdNetwork::UnityAds, "unity_ads"},
    {AdNetwork::Vungle, "vungle"},
}};

constexpr std::array<std::pair<AdFormat, const char*>, 6> kFormats{{
    {AdFormat::Banner, "banner"},
    {AdFormat::Rectangle, "rect"},
    {AdFormat::AppOpen, "app_open"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {AdFormat::Rewarded, "rewarded"},
}};

// Compares the text with each row in turn and gives `none` when no row matches, so "banner" is
// found but "Banner" is not.
template <class Value, std::size_t N>
Value parse(const std::array<std::pair<Value, const char*>, N>& table, const std::string& text, Value none) {
  for (const auto& [value, name] : table) {
    if (text == name) {
      return value;
    }
  }
  return none;
}

// The reverse search. `Null` has no row and comes out as "null", which `parse` turns back into
// `Null` for the same reason.
template <class Value, std::size_t N>
const char* name(const std::array<std::pair<Value, const char*>, N>& table, Value value) {
  for (const auto& [candidate, text] : table) {
    if (candidate == value) {
      return text;
    }
  }
  return "null";
}

// Throws the JSON library's own exception type, so callers handle a number that is too large like
// any other configuration error.
[[noreturn]] void outOfRange(const nlohmann::json& value) {
  throw nlohmann::json::out_of_range::create(406, "number " + value.dump() + " does not fit a 32-bit integer", &value);
}

}  // namespace

AdNetwork AdsConfigUtils::parseNetwork(const std::string& text) { return parse(kNetworks, text, AdNetwork::Null); }

AdFormat AdsConfigUtils::parseFormat(const std::string& text) { return parse(kFormats, text, AdFormat::Null); }

const char* AdsConfigUtils::toString(AdNetwork network) { return name(kNetworks, network); }

const char* AdsConfigUtils::toString(AdFormat format) { return name(kFormats, format); }

bool AdsConfigUtils::isBanner(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::Rectangle; }

bool AdsConfigUtils::isFullScreen(AdFormat format) {
  return format == AdFormat::AppOpen || format == AdFormat::Interstitial || format == AdFormat::RewardedInterstitial ||
         format == AdFormat::Rewarded;
}

std::shared_ptr<ads::IAd> AdsConfigUtils::nullAdOf(AdFormat format) {
  if (isBanner(format)) {
    return std::make_shared<ads::NullBannerAd>();
  }
  if (isFullScreen(format)) {
    return std::make_shared<ads::NullFullScreenAd>();
  }
  return std::make_shared<ads::NullAd>();
}

std::int32_t AdsConfigUtils::toInt32(const nlohmann::json& value) {
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  // This test comes first because `is_number_integer` is also true for unsigned values, and
  // reading a huge one as signed could wrap it into range. For example, 3000000000 is above
  // 2147483647 and is refused here.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(highest)) outOfRange(value);
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < lowest || number > highest) outOfRange(value);
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_float()) {
    // Cut first: -0.5 and 2147483647.9 are whole numbers in range once cut.
    const double whole = std::trunc(value.get<double>());
    // The negated form also refuses NaN, for which both comparisons are false. The check must
    // precede the cast, which is undefined for a value outside the range.
    if (!(whole >= lowest && whole <= highest)) outOfRange(value);
    return static_cast<std::int32_t>(whole);
  }
  // A boolean would convert silently in the JSON library; the configuration wants a number.
  throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + value.type_name(),
                                           &value);
}

// The fraction is cut before the sign is looked at: 2.9 becomes 2, and -0.5 becomes 0 rather than
// counting as negative.
std::int32_t AdsConfigUtils::toSeconds(const nlohmann::json& value, const char* key) {
  return ads::NonNegative::seconds(toInt32(value), key);
}

}  // namespace zo::services
