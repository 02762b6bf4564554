#pragma once

#include <jni.h>

#include <utility>

namespace engine::jni {

/// Owns one JNI local reference (of type T: jobject, jstring, jclass, ...) and deletes it when it
/// goes. A value: made on the stack, moved, never copied; no allocation. Empty when made from a
/// null reference or a null env.
template <class T = jobject>
class LocalRef {
 public:
  LocalRef() noexcept = default;
  LocalRef(JNIEnv* env, T ref) noexcept : env_(env), ref_(ref) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef& operator=(LocalRef&& other) noexcept {
    if (this != &other) {
      reset();
      env_ = other.env_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() { reset(); }

  T get() const noexcept { return ref_; }
  explicit operator bool() const noexcept { return ref_ != nullptr; }
  /// Hands the reference over to the caller, who deletes it.
  T release() noexcept { return std::exchange(ref_, nullptr); }

 private:
  void reset() noexcept {
    if (env_ && ref_) env_->DeleteLocalRef(ref_);
    ref_ = nullptr;
  }

  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

}  // namespace engine::jni
