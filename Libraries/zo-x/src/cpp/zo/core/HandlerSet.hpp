#pragma once

#include <zo/core/MessageHandler.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zo::core {

class IMessageBridge;

/// The host-event handlers of one object (a plugin bridge, an ad) on the message bridge, as one
/// owned resource. They are registered in the order given; when one registration fails (its tag
/// already has a handler), the ones registered before it are deregistered again and the error
/// goes on, so a half-made object leaves nothing behind. `deregister()` removes them all, in the
/// same order; a set that is destroyed without it deregisters them then, so no host message can
/// reach a freed object (it is logged and dropped by the message bridge instead).
///
/// The message bridge must outlive the set. Everything runs on the library thread.
class HandlerSet {
 public:
  using Handler = std::pair<std::string, MessageHandler>;

  /// An empty set, holding nothing.
  HandlerSet() = default;
  /// Registers `handlers` on `bridge`, in order.
  HandlerSet(IMessageBridge& bridge, std::vector<Handler> handlers);
  ~HandlerSet();

  HandlerSet(const HandlerSet&) = delete;
  HandlerSet& operator=(const HandlerSet&) = delete;
  HandlerSet(HandlerSet&& other) noexcept;
  /// Deregisters what this set holds, then takes over `other`'s handlers.
  HandlerSet& operator=(HandlerSet&& other) noexcept;

  /// Deregisters every handler of the set, in registration order. Every tag is tried; the first
  /// error of the message bridge (a tag without a handler: "Failed to deregister handler: " +
  /// tag) is rethrown afterwards. The tags are kept, so a second call fails as the message bridge
  /// reports it, and the destructor deregisters nothing more.
  void deregister();

  /// The tags, in registration order.
  const std::vector<std::string>& tags() const { return tags_; }

 private:
  // Deregisters while the handlers are still registered; errors are swallowed.
  void release() noexcept;

  IMessageBridge* bridge_ = nullptr;
  std::vector<std::string> tags_;
  bool registered_ = false;
};

}  // namespace zo::core
