#pragma once

#include <engine/jni/LocalRef.hpp>

namespace zo::core {

/// A host string made by JniUtils::toJavaString; the local reference is deleted with this value.
using JniString = engine::jni::LocalRef<jstring>;

}  // namespace zo::core
