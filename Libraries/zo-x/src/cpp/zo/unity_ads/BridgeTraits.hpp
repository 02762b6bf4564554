#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/core/PluginTraits.hpp>
#include <zo/unity_ads/Bridge.hpp>

template <>
struct zo::core::PluginTraits<zo::unity_ads::IBridge> {
  using Bridge = zo::unity_ads::Bridge;
  static constexpr PluginName name = PluginName::UnityAds;
};
