// The shared library's own translation unit: the native start hook, which the engine's
// JNI_OnLoad calls once when the host loads the library.

#include <engine/JniHelper.hpp>
#include <engine/Log.hpp>

void engine::nativeMain(JNIEnv* env) {
  engine::logWithPriority(engine::LogPriority::Debug, "main", "%s", "nativeMain: the native library is loaded");
}
