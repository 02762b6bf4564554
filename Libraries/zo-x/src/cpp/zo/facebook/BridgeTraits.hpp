#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/facebook/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::facebook::IBridge> {
  using Bridge = zo::facebook::Bridge;
  static constexpr PluginName name = PluginName::Facebook;
};
