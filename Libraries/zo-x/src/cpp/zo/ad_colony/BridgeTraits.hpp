#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/ad_colony/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::ad_colony::IBridge> {
  using Bridge = zo::ad_colony::Bridge;
  static constexpr PluginName name = PluginName::AdColony;
};
