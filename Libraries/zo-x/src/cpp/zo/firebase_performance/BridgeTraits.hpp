#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/firebase_performance/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::firebase::performance::IBridge> {
  using Bridge = zo::firebase::performance::Bridge;
  static constexpr PluginName name = PluginName::FirebasePerformance;
};
