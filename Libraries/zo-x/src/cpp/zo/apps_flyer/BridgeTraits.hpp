#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/apps_flyer/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::apps_flyer::IBridge> {
  using Bridge = zo::apps_flyer::Bridge;
  static constexpr PluginName name = PluginName::AppsFlyer;
};
