/*
 * Starts the library once and holds its process-wide state: the implementation that supplies the
 * message bridge, and the logger handed to plugin builders. A non-null impl_ is also the started
 * flag, which createPlugin, getBridge and getLogger check before they touch either pointer. The
 * test functions set and clear the same state around a bridge supplied by the caller.
 */
#include <zo/core/PluginManager.hpp>

#include <zo/core/Platform.hpp>
#include <zo/core/PluginManagerImplCpp.hpp>
#include <zo/core/PluginManagerUtils.hpp>
#include <zo/core/Thread.hpp>

#include <engine/Log.hpp>

#include <stdexcept>

namespace zo::core {
namespace {

/// The implementation the test seam starts over: a bridge that someone else owns.
class ExternalBridgeImpl : public IPluginManagerImpl {
 public:
  explicit ExternalBridgeImpl(IMessageBridge& bridge) : bridge_(bridge) {}
  void initialize() override {}
  IMessageBridge& getBridge() override { return bridge_; }

 private:
  // Must outlive this object, which never deletes it.
  IMessageBridge& bridge_;
};

void requireStarted(const char* what) {
  if (PluginManager::impl_) return;
  ENGINE_ASSERT(PluginManager::impl_, "PluginManager::initializePlugins runs first");
  throw std::logic_error(std::string("zo::core::PluginManager::") + what + " before the library started");
}

}  // namespace

std::shared_ptr<IPluginManagerImpl> PluginManager::impl_;
std::shared_ptr<Logger> PluginManager::logger_;

void PluginManager::initializePlugins() {
  if (impl_) {
    // A second start would replace the message bridge under every bridge that holds it.
    Logger::getSystemLogger().error("%s: the library has already started", __PRETTY_FUNCTION__);
    return;
  }
  PluginManagerUtils::initializePlugins(kVersion);
  logger_ = std::make_shared<Logger>("zo-x");
  // Built from *logger_, so the logger has to be made first.
  auto impl = std::make_shared<PluginManagerImplCpp>(*logger_);
  impl->initialize();
  // Published only after initialize returns: if that throws, isStarted stays false and a later
  // call is not turned away.
  impl_ = impl;
  Thread::initialize();
  Platform::initialize(impl_->getBridge());
}

void PluginManager::createPlugin(PluginName name, const Builder& build) {
  requireStarted("createPlugin");
  const std::string pluginName(toString(name));
  PluginManagerUtils::addPlugin(pluginName);
  try {
    // The destroyer captures the name by value because it may run long after this call has
    // returned.
    build(impl_->getBridge(), *logger_, [pluginName] { PluginManagerUtils::removePlugin(pluginName); });
  } catch (...) {
    // No destroyer exists for a bridge that was never made: withdraw the name here.
    PluginManagerUtils::removePlugin(pluginName);
    throw;
  }
}

IMessageBridge& PluginManager::getBridge() {
  requireStarted("getBridge");
  return impl_->getBridge();
}

Logger& PluginManager::getLogger() {
  requireStarted("getLogger");
  return *logger_;
}

void PluginManager::setLogLevel(LogLevel level) { PluginManagerUtils::setLogLevel(getLogLevelPriority(level)); }

void* PluginManager::getActivity() { return PluginManagerUtils::getActivity(); }

void PluginManager::setActivity(void* activity) { PluginManagerUtils::setActivity(activity); }

bool PluginManager::isStarted() { return static_cast<bool>(impl_); }

// Makes no started check, so a second call replaces the bridge and logger of the first.
void PluginManager::startForTesting(IMessageBridge& bridge, std::shared_ptr<Logger> logger) {
  logger_ = std::move(logger);
  impl_ = std::make_shared<ExternalBridgeImpl>(bridge);
  Thread::initialize();
  Platform::initialize(bridge);
}

// Afterwards isStarted is false again and initializePlugins no longer returns early.
void PluginManager::resetForTesting() {
  impl_.reset();
  logger_.reset();
}

}  // namespace zo::core
