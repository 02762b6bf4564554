/*
 * Fills a JNI invocation table with three functions that count their calls and answer as the
 * constructor was told. Each gets back to its fake through the JavaVM pointer it is handed.
 */
#include <support/FakeJavaVM.hpp>

namespace zo::testing {

FakeJavaVM::FakeJavaVM(jint getEnvResult, bool attachSucceeds)
    : getEnvResult_(getEnvResult), attachSucceeds_(attachSucceeds) {
  table_.GetEnv = &FakeJavaVM::getEnv;
  table_.AttachCurrentThread = &FakeJavaVM::attach;
  table_.DetachCurrentThread = &FakeJavaVM::detach;
  holder_.vm.functions = &table_;
  holder_.owner = this;
}

// The cast holds because `vm` is the first member of Holder, so both share one address; keep it
// first.
FakeJavaVM& FakeJavaVM::of(JavaVM* vm) { return *reinterpret_cast<Holder*>(vm)->owner; }

jint JNICALL FakeJavaVM::getEnv(JavaVM* vm, void** env, jint) {
  FakeJavaVM& fake = of(vm);
  ++fake.getEnvCalls;
  // On any other result the caller's `env` stays untouched.
  if (fake.getEnvResult_ == JNI_OK) *env = &fake.env_;
  return fake.getEnvResult_;
}

jint JNICALL FakeJavaVM::attach(JavaVM* vm, void** env, void*) {
  FakeJavaVM& fake = of(vm);
  ++fake.attachCalls;
  if (!fake.attachSucceeds_) return JNI_ERR;
  *env = &fake.env_;
  return JNI_OK;
}

jint JNICALL FakeJavaVM::detach(JavaVM* vm) {
  ++of(vm).detachCalls;
  return JNI_OK;
}

}  // namespace zo::testing
