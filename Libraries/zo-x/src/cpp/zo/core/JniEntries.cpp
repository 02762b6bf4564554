// The native methods the host calls. Exceptions never cross into the VM: each entry catches
// everything and logs it at error level.

#include <zo/core/JniUtils.hpp>
#include <zo/core/Logger.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/Thread.hpp>

#include <exception>
#include <string>

namespace zo::core {
namespace {

template <class Body>
void guarded(const char* signature, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& e) {
    Logger::getSystemLogger().error("%s: %s", signature, e.what());
  } catch (...) {
    Logger::getSystemLogger().error("%s: unknown exception", signature);
  }
}

// On the library thread. A message that was queued before start-up finished finds no bridge yet:
// it is logged and dropped.
void dispatchHostMessage(const std::string& tag, const std::string& message) {
  if (!PluginManager::isStarted()) {
    Logger::getSystemLogger().error("%s: the library has not started, message of tag %s dropped",
                                    "void zo::core::dispatchHostMessage(const std::string &, const std::string &)",
                                    tag.c_str());
    return;
  }
  PluginManager::getBridge().callCpp(tag, message);
}

}  // namespace
}  // namespace zo::core

extern "C" {

JNIEXPORT void JNICALL Java_com_zo_PluginManagerKt_zo_1callCppInternal(JNIEnv* env, jclass, jstring tag,
                                                                        jstring message) {
  zo::core::guarded("Java_com_zo_PluginManagerKt_zo_1callCppInternal", [&] {
    // A null tag or message reads as "".
    std::string nativeTag = zo::core::JniUtils::toString(env, tag);
    std::string nativeMessage = zo::core::JniUtils::toString(env, message);
    // On the library thread the message is dispatched at once, as runOnLibraryThread would,
    // without wrapping it in a function first.
    if (zo::core::Thread::isLibraryThread()) {
      zo::core::dispatchHostMessage(nativeTag, nativeMessage);
      return;
    }
    zo::core::Thread::runOnLibraryThread(
        [tag = std::move(nativeTag), message = std::move(nativeMessage)] { zo::core::dispatchHostMessage(tag, message); });
  });
}

JNIEXPORT void JNICALL Java_com_zo_ThreadKt_zo_1runOnMainThreadCallback(JNIEnv*, jclass) {
  zo::core::guarded("Java_com_zo_ThreadKt_zo_1runOnMainThreadCallback", [] { zo::core::Thread::runMainThreadCallback(); });
}

JNIEXPORT void JNICALL Java_com_zo_ThreadKt_zo_1runOnMainThreadDelayedCallback(JNIEnv*, jclass, jint id) {
  zo::core::guarded("Java_com_zo_ThreadKt_zo_1runOnMainThreadDelayedCallback",
                    [id] { zo::core::Thread::runDelayedCallback(static_cast<int>(id)); });
}

}
