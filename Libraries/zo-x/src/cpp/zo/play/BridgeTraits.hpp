#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/play/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::play::IBridge> {
  using Bridge = zo::play::Bridge;
  static constexpr PluginName name = PluginName::Play;
};
