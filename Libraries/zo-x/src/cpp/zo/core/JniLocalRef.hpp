#pragma once

#include <jni.h>

#include <utility>

namespace zo::core {

/// Owns one local reference and deletes it when it goes.
template <class T = jobject>
class JniLocalRef {
 public:
  JniLocalRef(JNIEnv* env, T ref) noexcept : env_(env), ref_(ref) {}
  JniLocalRef(JniLocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;
  ~JniLocalRef() {
    if (env_ && ref_) env_->DeleteLocalRef(ref_);
  }

  T get() const noexcept { return ref_; }
  explicit operator bool() const noexcept { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

}  // namespace zo::core
