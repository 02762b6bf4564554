#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/core/PluginTraits.hpp>
#include <zo/facebook_ads/Bridge.hpp>

template <>
struct zo::core::PluginTraits<zo::facebook_ads::IBridge> {
  using Bridge = zo::facebook_ads::Bridge;
  static constexpr PluginName name = PluginName::FacebookAds;
};
