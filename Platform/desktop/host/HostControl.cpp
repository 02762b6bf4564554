/*
 * Forwards each operation to the static method of the Java class com.zo.sim.HostControl that does
 * the work, through one table of names and JNI signatures. The public methods convert their text
 * to Java strings, pass through call() and convert the result back. A failed call surfaces as
 * std::runtime_error, except in start(), which reports false. The Java VM has to exist before any
 * of them is used.
 */
#include "host/HostControl.hpp"

#include "host/JvmHost.hpp"

#include <zo/core/JniUtils.hpp>

#include <engine/jni/StaticMethods.hpp>

#include <cstddef>
#include <stdexcept>

namespace desktop {
namespace {

using engine::jni::CallStatus;
using zo::core::JniUtils;

// Each value before Count has its row in the table below; a new operation needs both, and a
// wrapper that uses them.
enum class Method : std::size_t {
  Start,
  Reset,
  Configure,
  Script,
  Send,
  Tick,
  Release,
  FireDelayed,
  Pending,
  State,
  Violations,
  Transcript,
  TranscriptRaw,
  TranscriptLines,
  WriteTranscript,
  CheckConfig,
  Count,
};

constinit engine::jni::StaticMethods<Method> hostControl{
    "com/zo/sim/HostControl",
    {
        {Method::Start, "start", "(Ljava/lang/String;)V"},
        {Method::Reset, "reset", "(Ljava/lang/String;)V"},
        {Method::Configure, "configure", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {Method::Script, "script", "(Ljava/lang/String;)V"},
        {Method::Send, "send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;D)V"},
        {Method::Tick, "tick", "(D)I"},
        {Method::Release, "release", "(Ljava/lang/String;)I"},
        {Method::FireDelayed, "fireDelayed", "(I)V"},
        {Method::Pending, "pending", "()Ljava/lang/String;"},
        {Method::State, "state", "(Ljava/lang/String;)Ljava/lang/String;"},
        {Method::Violations, "violations", "()Ljava/lang/String;"},
        {Method::Transcript, "transcript", "(J)Ljava/lang/String;"},
        {Method::TranscriptRaw, "transcriptRaw", "(J)Ljava/lang/String;"},
        {Method::TranscriptLines, "transcriptLines", "()Ljava/lang/String;"},
        {Method::WriteTranscript, "writeTranscript", "(Ljava/lang/String;)Z"},
        {Method::CheckConfig, "checkConfig", "(Ljava/lang/String;)Ljava/lang/String;"},
    }};

// Calls one static method of HostControl. Text arguments are converted to host strings; a missing
// method or a Java exception (described and cleared) becomes a std::runtime_error, so a test sees
// it as a failure instead of a crash. Works before the library is loaded.
template <class R, class... Args>
engine::jni::CallResult<R> call(Method method, const Args&... args) {
  JNIEnv* env = JvmHost::env();
  if (!env) throw std::runtime_error("no Java VM");
  auto result = hostControl.call<R>(env, method, args...);
  if (result.ok()) return result;
  const std::string name = std::string("HostControl.") + hostControl.method(method).name;
  // A failed lookup is told apart from a Java exception, since it points to a class path or
  // signature that does not fit this table rather than to an error inside the host.
  if (result.status == CallStatus::ClassMissing || result.status == CallStatus::MethodMissing) {
    throw std::runtime_error(name + " is missing");
  }
  throw std::runtime_error(name + " threw");
}

zo::core::JniString text(const std::string& value) { return JniUtils::toJavaString(value); }

// The callers pass a temporary, which lives until the end of their full expression, so the Java
// string is still held while its text is copied out.
std::string textResult(const engine::jni::CallResult<jstring>& result) {
  return JniUtils::toString(JvmHost::env(), result.value.get());
}

}  // namespace

bool HostControl::start(const std::string& configJson) {
  try {
    call<void>(Method::Start, text(configJson));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void HostControl::reset(const std::string& configJson) { call<void>(Method::Reset, text(configJson)); }

void HostControl::configure(const std::string& plugin, const std::string& knobsJson) {
  call<void>(Method::Configure, text(plugin), text(knobsJson));
}

void HostControl::script(const std::string& ruleJson) { call<void>(Method::Script, text(ruleJson)); }

void HostControl::send(const std::string& tag, const std::string& message, const std::string& mode, double delay) {
  // call() deduces its argument types, so the cast states the JNI type that the signature asks
  // for.
  call<void>(Method::Send, text(tag), text(message), text(mode), static_cast<jdouble>(delay));
}

int HostControl::tick(double dt) { return call<jint>(Method::Tick, static_cast<jdouble>(dt)).value; }

int HostControl::release(const std::string& callbackTagOrPrefix) {
  return call<jint>(Method::Release, text(callbackTagOrPrefix)).value;
}

void HostControl::fireDelayed(int id) { call<void>(Method::FireDelayed, static_cast<jint>(id)); }

std::string HostControl::pending() { return textResult(call<jstring>(Method::Pending)); }

std::string HostControl::state(const std::string& plugin) {
  return textResult(call<jstring>(Method::State, text(plugin)));
}

std::string HostControl::violations() { return textResult(call<jstring>(Method::Violations)); }

std::string HostControl::transcript(long long fromSeq) {
  // jlong may be long rather than long long, depending on the platform: the same width there, yet
  // a different type for the templates.
  return textResult(call<jstring>(Method::Transcript, static_cast<jlong>(fromSeq)));
}

std::string HostControl::transcriptRaw(long long fromSeq) {
  return textResult(call<jstring>(Method::TranscriptRaw, static_cast<jlong>(fromSeq)));
}

std::string HostControl::transcriptLines() { return textResult(call<jstring>(Method::TranscriptLines)); }

bool HostControl::writeTranscript(const std::string& path) {
  return call<jboolean>(Method::WriteTranscript, text(path)).value == JNI_TRUE;
}

std::string HostControl::checkConfig(const std::string& configJson) {
  return textResult(call<jstring>(Method::CheckConfig, text(configJson)));
}

}  // namespace desktop
