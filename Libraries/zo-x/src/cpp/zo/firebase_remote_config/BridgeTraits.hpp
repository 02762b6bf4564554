#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/firebase_remote_config/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::firebase::remote_config::IBridge> {
  using Bridge = zo::firebase::remote_config::Bridge;
  static constexpr PluginName name = PluginName::FirebaseRemoteConfig;
};
