// The native methods the host calls. Exceptions never cross into the VM: each entry catches
// everything and logs it at error level.

#include <zo/core/JniUtils.hpp>
#include <zo/core/Logger.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/Thread.hpp>

#include <engine/Guarded.hpp>

#include <string>
#include <utility>

namespace zo::core {
namespace {

// Runs the body of a native entry; an exception is logged under the entry's signature.
template <class Body>
void guardedEntry(const char* signature, Body&& body) noexcept {
  engine::guarded(std::forward<Body>(body),
                  [signature](const char* error) { Logger::getSystemLogger().error("%s: %s", signature, error); });
}

// On the library thread. A message that was queued before start-up finished finds no bridge yet:
// it is logged and dropped.
void dispatchHostMessage(const std::string& tag, const std::string& message) {
  if (!PluginManager::isStarted()) {
    Logger::getSystemLogger().error("%s: the library has not started, message of tag %s dropped", __PRETTY_FUNCTION__,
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
  zo::core::guardedEntry(__PRETTY_FUNCTION__, [&] {
    // A null tag or message reads as "".
    std::string nativeTag = zo::core::JniUtils::toString(env, tag);
    std::string nativeMessage = zo::core::JniUtils::toString(env, message);
    // On the library thread the message is dispatched at once, as runOnLibraryThread would,
    // without wrapping it in a function first.
    if (zo::core::Thread::isLibraryThread()) {
      zo::core::dispatchHostMessage(nativeTag, nativeMessage);
      return;
    }
    zo::core::Thread::runOnLibraryThread([tag = std::move(nativeTag), message = std::move(nativeMessage)] {
      zo::core::dispatchHostMessage(tag, message);
    });
  });
}

JNIEXPORT void JNICALL Java_com_zo_ThreadKt_zo_1runOnMainThreadCallback(JNIEnv*, jclass) {
  zo::core::guardedEntry(__PRETTY_FUNCTION__, [] { zo::core::Thread::runMainThreadCallback(); });
}

JNIEXPORT void JNICALL Java_com_zo_ThreadKt_zo_1runOnMainThreadDelayedCallback(JNIEnv*, jclass, jint id) {
  zo::core::guardedEntry(__PRETTY_FUNCTION__, [id] { zo::core::Thread::runDelayedCallback(static_cast<int>(id)); });
}
}
