/*
 * Forwards the static plugin calls to whichever host one atomic pointer names. The pointer starts
 * at the JNI host, whose methods pass straight on to the zo_static functions, and setHost() can
 * swap it while callers stay unchanged. Start-up does more than forward: it stores the VM, looks
 * up the host methods if there is a VM, then passes the activity before the version.
 */
#include <zo/core/PluginManagerUtils.hpp>

#include <zo/core/HostCalls.hpp>
#include <zo/core/JniUtils.hpp>

#include <engine/JniHelper.hpp>

#include <atomic>

namespace zo::core {
namespace {

class JniPluginHost : public IPluginHost {
 public:
  void initializePlugins(const std::string& version) override { zo_staticInitializePlugins(version); }
  void setActivity(void* activity) override { zo_staticSetActivity(activity); }
  void* getActivity() override { return zo_staticGetActivity(); }
  void setLogLevel(int priority) override { zo_staticSetLogLevel(priority); }
  void addPlugin(const std::string& name) override { zo_staticAddPlugin(name); }
  void removePlugin(const std::string& name) override { zo_staticRemovePlugin(name); }
};

JniPluginHost jniHost;
// Not owned: a replacement must stay alive until setHost() installs another.
std::atomic<IPluginHost*> host{&jniHost};

IPluginHost& current() { return *host.load(std::memory_order_acquire); }

}  // namespace

void PluginManagerUtils::initializePlugins(const std::string& version) {
  // The VM the engine's JNI support holds, stored again (the same one VM of the process).
  JniUtils::setVm(engine::JniHelper::getJavaVM());
  // Start-up runs on the engine thread: every host method is looked up here, once.
  if (JniUtils::getVm()) preloadHostMethods();
  setActivity(engine::JniHelper::getActivity());
  current().initializePlugins(version);
}

void PluginManagerUtils::setActivity(void* activity) { current().setActivity(activity); }

void* PluginManagerUtils::getActivity() { return current().getActivity(); }

void PluginManagerUtils::setLogLevel(int priority) { current().setLogLevel(priority); }

void PluginManagerUtils::addPlugin(const std::string& name) { current().addPlugin(name); }

void PluginManagerUtils::removePlugin(const std::string& name) { current().removePlugin(name); }

void PluginManagerUtils::setHost(IPluginHost* replacement) {
  // The release pairs with the acquire in current(), so a thread that loads the new pointer also
  // sees the object behind it fully built.
  host.store(replacement ? replacement : &jniHost, std::memory_order_release);
}

}  // namespace zo::core
