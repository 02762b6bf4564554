#pragma once

#include <jni.h>

#include <memory>
#include <string>

namespace zo::core {

/// A host string made from UTF-16 text; the local reference is deleted with this object.
class JniString {
 public:
  static std::unique_ptr<JniString> create(JNIEnv* env, const std::u16string& text);
  /// The same for text of ASCII characters 1 to 127 only, which reads the same as modified UTF-8
  /// and so goes through the VM's cheaper NewStringUTF.
  static std::unique_ptr<JniString> createAscii(JNIEnv* env, const std::string& text);

  JniString(const JniString&) = delete;
  JniString& operator=(const JniString&) = delete;
  ~JniString();

  jstring get() const { return string_; }

 private:
  JniString(JNIEnv* env, jstring string);

  JNIEnv* env_;
  jstring string_;
};

}  // namespace zo::core
