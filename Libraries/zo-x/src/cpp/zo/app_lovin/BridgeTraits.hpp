#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/app_lovin/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::app_lovin::IBridge> {
  using Bridge = zo::app_lovin::Bridge;
  static constexpr PluginName name = PluginName::AppLovin;
};
