#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/ad_mob/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::ad_mob::IBridge> {
  using Bridge = zo::ad_mob::Bridge;
  static constexpr PluginName name = PluginName::AdMob;
};
