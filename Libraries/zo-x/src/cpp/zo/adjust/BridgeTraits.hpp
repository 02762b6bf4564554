#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/adjust/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::adjust::IBridge> {
  using Bridge = zo::adjust::Bridge;
  static constexpr PluginName name = PluginName::Adjust;
};
