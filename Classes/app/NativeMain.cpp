// The shared library's own translation unit: the native start hook, which the engine's
// JNI_OnLoad calls once when the host loads the library.

#include "application/GameApplication.hpp"

#include <zo/core/JniUtils.hpp>

#include <engine/JniHelper.hpp>
#include <engine/Log.hpp>

void engine::nativeMain(JNIEnv* env) {
  engine::logWithPriority(engine::LogPriority::Debug, "main", "%s", "nativeMain: the native library is loaded");
  // The one application object, never destroyed; the engine calls it from now on.
  static GameApplication* const application = new GameApplication();
  (void)application;
  // The library's VM: the one the engine's JNI_OnLoad has just stored, set again from this env.
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) == JNI_OK) zo::core::JniUtils::setVm(vm);
}
