#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/core/PluginTraits.hpp>
#include <zo/iron_source/Bridge.hpp>

template <>
struct zo::core::PluginTraits<zo::iron_source::IBridge> {
  using Bridge = zo::iron_source::Bridge;
  static constexpr PluginName name = PluginName::IronSource;
};
