#pragma once

#include <engine/jni/LocalRef.hpp>

namespace zo::core {

/// Owns one local reference and deletes it when it goes: the engine's local-reference value.
template <class T = jobject>
using JniLocalRef = engine::jni::LocalRef<T>;

}  // namespace zo::core
