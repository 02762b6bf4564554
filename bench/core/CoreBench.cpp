// The runtime's hot paths against the real JVM and the Java host: a synchronous bridge call beside
// a raw JNI call of the same Java method with the same strings, an async round trip answered
// inline, and the await of a Task that is ready at once. The host keeps no transcript here.

#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/Logger.hpp>
#include <zo/core/MessageBridgeCpp.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/Task.hpp>

#include <benchmark/benchmark.h>

#include <jni.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kTag = "Platform_benchPing";
const std::string kMessage = "{\"level\":12,\"name\":\"bench\"}";

// The JVM, the host and the library, once per process, on the benchmark's (engine) thread.
zo::core::IMessageBridge& library() {
  static zo::core::IMessageBridge* bridge = [] {
    desktop::JvmHost::Options options;
    options.classPath = ZO_HOST_CLASSPATH;
    options.libraryPath = ZO_NATIVE_LIBRARY;
    options.configJson = R"({"record":false,"script":[
        {"prefix":"Platform_bench","times":0,"reply":"pong","mode":"inline"}]})";
    if (!desktop::JvmHost::start(options)) std::abort();
    zo::core::PluginManager::initializePlugins();
    // The host's Java code is compiled by the JIT as it runs: warm it up before the first figure.
    auto& bridge = zo::core::PluginManager::getBridge();
    for (int i = 0; i < 200'000; ++i) bridge.call(kTag, kMessage);
    return &bridge;
  }();
  return *bridge;
}

void BridgeCall(benchmark::State& state) {
  auto& bridge = library();
  for (auto _ : state) benchmark::DoNotOptimize(bridge.call(kTag, kMessage));
}
BENCHMARK(BridgeCall);

// What a hand-written JNI call of zo_staticCall costs: class and method looked up once, strings
// made with NewStringUTF, the reply read with GetStringUTFChars, every local reference deleted.
void RawJniCall(benchmark::State& state) {
  library();
  JNIEnv* env = desktop::JvmHost::env();
  jclass type = static_cast<jclass>(env->NewGlobalRef(env->FindClass("com/zo/internal/MessageBridgeKt")));
  jmethodID method =
      env->GetStaticMethodID(type, "zo_staticCall", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  for (auto _ : state) {
    jstring tag = env->NewStringUTF(kTag.c_str());
    jstring message = env->NewStringUTF(kMessage.c_str());
    auto reply = static_cast<jstring>(env->CallStaticObjectMethod(type, method, tag, message));
    if (env->ExceptionCheck()) env->ExceptionClear();
    const char* chars = env->GetStringUTFChars(reply, nullptr);
    std::string text(chars);
    env->ReleaseStringUTFChars(reply, chars);
    benchmark::DoNotOptimize(text);
    env->DeleteLocalRef(reply);
    env->DeleteLocalRef(message);
    env->DeleteLocalRef(tag);
  }
  env->DeleteGlobalRef(type);
}
BENCHMARK(RawJniCall);

zo::core::CompleteAsynchronously awaitReply(zo::core::IMessageBridge& bridge, std::string& out) {
  out = co_await bridge.callAsync(kTag, kMessage);
}

// callAsync answered inline: request, host, zo_callCppInternal inside the call, dispatch, resume.
void CallAsyncInline(benchmark::State& state) {
  auto& bridge = library();
  std::string reply;
  for (auto _ : state) {
    awaitReply(bridge, reply);
    benchmark::DoNotOptimize(reply);
  }
  if (reply != "pong") state.SkipWithError("the inline answer did not arrive");
}
BENCHMARK(CallAsyncInline);

zo::core::CompleteAsynchronously awaitReply(zo::core::IMessageBridge& bridge, const std::string& message,
                                            std::string& out) {
  out = co_await bridge.callAsync(kTag, message);
}

// The library's own share of an inline async round trip: the same over a transport that answers
// at once, without JNI and the host. The second form sends text with non-ASCII characters (a
// localised notification text), which the JSON library escapes.
void inlineWithoutHost(benchmark::State& state, const std::string& message) {
  zo::core::Logger quiet = zo::core::Logger::nullLogger();
  zo::core::MessageBridgeCpp* self = nullptr;
  int counter = 0;
  zo::core::MessageBridgeCpp bridge(quiet, [&](const std::string& tag, const std::string&) {
    self->callCpp(tag + std::to_string(counter++), "pong");
    return std::string();
  });
  self = &bridge;
  std::string reply;
  for (auto _ : state) {
    awaitReply(bridge, message, reply);
    benchmark::DoNotOptimize(reply);
  }
  if (reply != "pong") state.SkipWithError("the inline answer did not arrive");
}

void CallAsyncInlineWithoutHost(benchmark::State& state) { inlineWithoutHost(state, kMessage); }
BENCHMARK(CallAsyncInlineWithoutHost);

void CallAsyncInlineWithoutHostUnicode(benchmark::State& state) {
  inlineWithoutHost(state, "{\"body\":\"Der n\u00e4chste Level wartet \u2013 spiel weiter! \U0001F3B2\",\"tag\":3}");
}
BENCHMARK(CallAsyncInlineWithoutHostUnicode);

zo::core::Task<int> ready(int value) { co_return value; }

zo::core::CompleteAsynchronously awaitReady(int& out) { out += co_await ready(1); }

// Making, starting and awaiting a Task that completes without suspending.
void AwaitReadyTask(benchmark::State& state) {
  int sum = 0;
  for (auto _ : state) awaitReady(sum);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(AwaitReadyTask);

}  // namespace
