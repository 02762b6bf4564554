#pragma once

#include <zo/core/PluginName.hpp>

namespace zo::core {

/// What `PluginManager::createPlugin<IBridge>()` needs of a plugin, specialised beside each
/// plugin's bridge:
///
///     template <>
///     struct zo::core::PluginTraits<zo::play::IBridge> {
///       using Bridge = zo::play::Bridge;  // constructible from (IMessageBridge&, ILogger&, const Destroyer&)
///       static constexpr PluginName name = PluginName::Play;
///     };
template <class IBridge>
struct PluginTraits;

}  // namespace zo::core
