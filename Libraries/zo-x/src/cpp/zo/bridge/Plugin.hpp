#pragma once

// The shape every plugin bridge shares: `class Bridge final : public zo::bridge::Plugin<IBridge>`.
//
// It keeps the message bridge, the logger and the destroyer (in that order), registers the
// bridge's host-event handlers in the order given, and implements `destroy()`: deregister every
// handler once, in registration order, destroy the objects the bridge keeps (the `destroyKeptObjects`
// hook), then run the destroyer. A bridge dropped without `destroy()` still deregisters its handlers
// in its destructor, so no host event can reach a freed bridge; it does not tell the host.

#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zo::bridge {

template <class Interface>
class Plugin : public Interface {
 public:
  using Destroyer = std::function<void()>;

  Plugin(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
      : bridge_(bridge), logger_(logger), destroyer_(destroyer) {}

  ~Plugin() override {
    if (!destroyed_) deregisterHandlers();
  }

  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  void destroy() override {
    destroyed_ = true;
    // A second destroy() of a bridge with handlers fails in the message bridge, as it should.
    for (const std::string& tag : handlerTags_) bridge_.deregisterHandler(tag);
    destroyKeptObjects();
    if (destroyer_) destroyer_();
  }

 protected:
  /// Registers one handler per (tag, member) pair, in order. A member is bound to this bridge and
  /// receives the message text. If a registration fails (a tag registered twice), the handlers
  /// registered so far are removed again before the error goes on.
  template <class Self>
  void registerHandlers(Self* self, std::initializer_list<std::pair<std::string, void (Self::*)(const std::string&)>> handlers) {
    try {
      for (const auto& [tag, member] : handlers) {
        bridge_.registerHandler([self, member = member](const std::string& message) { (self->*member)(message); }, tag);
        handlerTags_.push_back(tag);
      }
    } catch (...) {
      deregisterHandlers();
      throw;
    }
  }

  /// Objects the bridge keeps and destroys in `destroy()` (ad objects); nothing by default.
  virtual void destroyKeptObjects() {}

  /// A synchronous call; the reply text.
  std::string send(const std::string& tag, const std::string& message) const { return bridge_.call(tag, message); }

  core::IMessageBridge& bridge_;
  core::ILogger& logger_;
  Destroyer destroyer_;

 private:
  void deregisterHandlers() noexcept {
    for (const std::string& tag : handlerTags_) {
      try {
        bridge_.deregisterHandler(tag);
      } catch (...) {
        // Already gone: nothing more to undo.
      }
    }
    handlerTags_.clear();
  }

  std::vector<std::string> handlerTags_;
  bool destroyed_ = false;
};

}  // namespace zo::bridge
