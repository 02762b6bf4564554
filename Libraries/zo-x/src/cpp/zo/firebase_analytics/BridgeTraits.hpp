#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/firebase_analytics/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::firebase::analytics::IBridge> {
  using Bridge = zo::firebase::analytics::Bridge;
  static constexpr PluginName name = PluginName::FirebaseAnalytics;
};
