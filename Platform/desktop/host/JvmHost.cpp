#include "host/JvmHost.hpp"

#include "host/HostControl.hpp"

#include <engine/JniHelper.hpp>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace desktop {
namespace {

JavaVM* theVm = nullptr;

}  // namespace

bool JvmHost::start(const Options& options) {
  if (theVm) return true;
  std::string classPath = "-Djava.class.path=" + options.classPath;
  std::vector<JavaVMOption> vmOptions;
  vmOptions.push_back({const_cast<char*>(classPath.c_str()), nullptr});
  // The process keeps its own signal handlers (sanitizers, crash reports).
  vmOptions.push_back({const_cast<char*>("-Xrs"), nullptr});
  if (options.checkJni) vmOptions.push_back({const_cast<char*>("-Xcheck:jni"), nullptr});
  // Extra JVM options for diagnosis (a profiler, GC logs), separated by spaces.
  std::vector<std::string> extra;
  if (const char* more = std::getenv("ZO_JVM_OPTIONS")) {
    std::istringstream words(more);
    for (std::string word; words >> word;) extra.push_back(word);
  }
  for (auto& word : extra) vmOptions.push_back({word.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&theVm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    std::fprintf(stderr, "pairo: the Java VM could not be created\n");
    theVm = nullptr;
    return false;
  }
  if (!HostControl::start(options.configJson)) return false;
  jclass loader = env->FindClass("com/zo/sim/HostLoader");
  jmethodID load = loader ? env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
  if (!load) {
    engine::JniHelper::clearException(env);
    std::fprintf(stderr, "pairo: com.zo.sim.HostLoader.load is missing from the class path\n");
    return false;
  }
  jstring path = env->NewStringUTF(options.libraryPath.c_str());
  env->CallStaticVoidMethod(loader, load, path);
  env->DeleteLocalRef(path);
  env->DeleteLocalRef(loader);
  if (engine::JniHelper::clearException(env)) {
    std::fprintf(stderr, "pairo: the native library %s could not be loaded\n", options.libraryPath.c_str());
    return false;
  }
  return true;
}

JNIEnv* JvmHost::env() {
  if (!theVm) return nullptr;
  JNIEnv* env = nullptr;
  if (theVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK) return env;
  if (theVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  return env;
}

}  // namespace desktop
