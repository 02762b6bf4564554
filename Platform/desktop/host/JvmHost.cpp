/*
 * Brings up the process's Java VM through the JNI invocation API, starts the host in it and then
 * has Java load the native library. The order is fixed: the host is reached through the stored VM,
 * and the library is loaded only once the host runs. A failure at any stage ends the start with
 * false.
 */
#include "host/JvmHost.hpp"

#include "host/HostControl.hpp"

#include <zo/core/JniUtils.hpp>

#include <engine/JniHelper.hpp>
#include <engine/jni/StaticMethods.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace desktop {
namespace {

enum class LoaderMethod : std::size_t { Load, Count };
constinit engine::jni::StaticMethods<LoaderMethod> hostLoader{"com/zo/sim/HostLoader",
                                                              {
                                                                  {LoaderMethod::Load, "load", "(Ljava/lang/String;)V"},
                                                              }};

}  // namespace

bool JvmHost::start(const Options& options) {
  // A repeated call finds the stored VM and succeeds without looking at its options.
  if (engine::JniHelper::getJavaVM()) return true;
  // JavaVMOption holds bare pointers, so this string and the words in extra have to outlive
  // JNI_CreateJavaVM.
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
  // The pointers are taken only once extra is complete: growing the vector can move its strings,
  // and with them the characters of short ones.
  for (auto& word : extra) vmOptions.push_back({word.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // An option that the VM does not know makes the creation fail, including a misspelt word in
  // ZO_JVM_OPTIONS.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    std::fprintf(stderr, "pairo: the Java VM could not be created\n");
    return false;
  }
  // The process's one VM, stored now so that the host can be started before the library is
  // loaded; JNI_OnLoad stores the same value again.
  engine::JniHelper::setJavaVM(vm);
  if (!HostControl::start(options.configJson)) return false;
  const auto load =
      hostLoader.call<void>(env, LoaderMethod::Load, zo::core::JniUtils::toJavaString(options.libraryPath));
  if (load.status == engine::jni::CallStatus::ClassMissing || load.status == engine::jni::CallStatus::MethodMissing) {
    std::fprintf(stderr, "pairo: com.zo.sim.HostLoader.load is missing from the class path\n");
    return false;
  }
  // What remains is an exception out of load().
  if (!load.ok()) {
    std::fprintf(stderr, "pairo: the native library %s could not be loaded\n", options.libraryPath.c_str());
    return false;
  }
  return true;
}

JNIEnv* JvmHost::env() { return engine::JniHelper::getEnv(); }

}  // namespace desktop
