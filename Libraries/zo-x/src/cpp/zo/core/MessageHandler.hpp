#pragma once

#include <functional>
#include <string>

namespace zo::core {

/// Receives the message of one host-to-native tag.
using MessageHandler = std::function<void(const std::string& message)>;

}  // namespace zo::core
