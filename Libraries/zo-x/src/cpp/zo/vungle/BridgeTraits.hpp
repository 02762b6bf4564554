#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/core/PluginTraits.hpp>
#include <zo/vungle/Bridge.hpp>

template <>
struct zo::core::PluginTraits<zo::vungle::IBridge> {
  using Bridge = zo::vungle::Bridge;
  static constexpr PluginName name = PluginName::Vungle;
};
