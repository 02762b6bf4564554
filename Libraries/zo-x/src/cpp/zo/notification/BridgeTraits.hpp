#pragma once

// What the plugin manager needs to make this plugin's bridge.

#include <zo/notification/Bridge.hpp>
#include <zo/core/PluginTraits.hpp>

template <>
struct zo::core::PluginTraits<zo::notification::IBridge> {
  using Bridge = zo::notification::Bridge;
  static constexpr PluginName name = PluginName::Notification;
};
