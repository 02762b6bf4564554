#pragma once

#include <engine/jni/ExceptionCheck.hpp>

namespace zo::core {

/// On destruction (or at `clear()`), describes and clears a pending host exception, so none is
/// left pending when a JNI utility returns: the engine's one exception check.
using JniExceptionChecker = engine::jni::ExceptionCheck;

}  // namespace zo::core
