#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/firebase_crashlytics/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::firebase::crashlytics::IBridge> {
  using Bridge = zo::firebase::crashlytics::Bridge;
  static constexpr PluginName name = PluginName::FirebaseCrashlytics;
};
