/*
 * Starts the library on the fake bridge and resets it at destruction.
 */
#include <support/FakePluginManager.hpp>

#include <zo/core/PluginManager.hpp>

#include <memory>

namespace zo::testing {

FakePluginManager::FakePluginManager()
    : logger(std::make_shared<zo::core::Logger>(log.makeLogger("zo-x"))), bridge(*logger) {
  zo::core::PluginManager::startForTesting(bridge, logger);
}

// The body runs before the members are destroyed, so `bridge` and `host` still exist during the
// reset.
FakePluginManager::~FakePluginManager() { zo::core::PluginManager::resetForTesting(); }

}  // namespace zo::testing
