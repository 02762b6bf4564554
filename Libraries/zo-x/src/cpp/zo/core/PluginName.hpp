/*
 * Names the host plugins twice, as an enumeration and as a table of strings, with toString()
 * leading from one to the other.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zo::core {

/// The host SDK plugins, by the name the host's plugin manager knows them by.
enum class PluginName : std::size_t {
  AdColony,
  Adjust,
  AdMob,
  AppLovin,
  AppsFlyer,
  Facebook,
  FacebookAds,
  FirebaseAnalytics,
  FirebaseCrashlytics,
  FirebasePerformance,
  FirebaseRemoteConfig,
  IronSource,
  Notification,
  Play,
  UnityAds,
  Vungle,
};

// Must keep the order of PluginName, whose values serve as indexes: Play is 13, so
// kPluginNames[13] has to be "Play".
inline constexpr std::array<std::string_view, 16> kPluginNames{
    "AdColony",
    "Adjust",
    "AdMob",
    "AppLovin",
    "AppsFlyer",
    "Facebook",
    "FacebookAds",
    "FirebaseAnalytics",
    "FirebaseCrashlytics",
    "FirebasePerformance",
    "FirebaseRemoteConfig",
    "IronSource",
    "Notification",
    "Play",
    "UnityAds",
    "Vungle",
};

constexpr std::string_view toString(PluginName name) { return kPluginNames[static_cast<std::size_t>(name)]; }

}  // namespace zo::core
