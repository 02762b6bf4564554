#pragma once

// Host replies that must decode: JSON records and required numbers. A reply that does not decode
// is reported by its tag before its error goes on to the caller (a synchronous operation throws
// it; an asynchronous one ends its task with it, once). The error line names the operation and
// the tag and shows the body cut short, or no body at all for a tag whose bodies carry tokens,
// keys or personal data; such a tag's JSON parse error also goes on without the excerpt of the
// text that the JSON library puts in its message, so that no caller can log the secret from it.

#include <zo/core/ILogger.hpp>

#include <exception>
#include <string>
#include <utility>

namespace zo::bridge {

/// Whether the bodies under a tag may appear in a log line.
enum class Body { Shown, Secret };

/// Writes the error line of a reply that did not decode and rethrows the error being handled.
/// Called only from a catch handler.
[[noreturn]] void rethrowUndecodable(core::ILogger& logger, const char* signature, const std::string& tag, Body body,
                                     const std::string& reply, const std::exception& error);

/// `decode(reply)`; a reply it refuses is reported (see above) and its error rethrown.
template <class Decode>
auto decodeReply(core::ILogger& logger, const char* signature, const std::string& tag, Body body,
                 const std::string& reply, Decode&& decode) -> decltype(std::forward<Decode>(decode)(reply)) {
  try {
    return std::forward<Decode>(decode)(reply);
  } catch (const std::exception& error) {
    rethrowUndecodable(logger, signature, tag, body, reply, error);
  }
}

}  // namespace zo::bridge
