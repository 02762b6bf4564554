#pragma once

// The shape every plugin bridge shares: `class Bridge final : public zo::bridge::Plugin<IBridge>`.
//
// It keeps the message bridge, the logger and the destroyer (in that order), registers the
// bridge's host-event handlers in the order given (a `zo::core::HandlerSet`), and implements
// `destroy()`: deregister every handler once, in registration order, destroy the objects the
// bridge keeps (the `destroyKeptObjects` hook), then run the destroyer. A bridge dropped without
// `destroy()` still deregisters its handlers (the set does, when it goes), so no host event can
// reach a freed bridge; it does not tell the host.

#include <zo/core/HandlerSet.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>

#include <functional>
#include <initializer_list>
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

  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  void destroy() override {
    // A second destroy() of a bridge with handlers fails in the message bridge, as it should.
    handlers_.deregister();
    destroyKeptObjects();
    if (destroyer_) destroyer_();
  }

 protected:
  /// Registers one handler per (tag, member) pair, in order. A member is bound to this bridge and
  /// receives the message text. If a registration fails (a tag registered twice), the handlers
  /// registered so far are removed again before the error goes on. Called once, by the bridge's
  /// constructor (a second call would replace the first set).
  template <class Self>
  void registerHandlers(Self* self,
                        std::initializer_list<std::pair<std::string, void (Self::*)(const std::string&)>> handlers) {
    std::vector<core::HandlerSet::Handler> bound;
    bound.reserve(handlers.size());
    for (const auto& [tag, member] : handlers) {
      bound.emplace_back(tag, [self, member = member](const std::string& message) { (self->*member)(message); });
    }
    registerHandlers(std::move(bound));
  }

  /// The same for handlers that are functions of the message: those of the ad-network bridges
  /// read the event's payload first and pass its fields on.
  void registerHandlers(std::vector<core::HandlerSet::Handler> handlers) {
    handlers_ = core::HandlerSet(bridge_, std::move(handlers));
  }

  /// Objects the bridge keeps and destroys in `destroy()` (ad objects); nothing by default.
  virtual void destroyKeptObjects() {}

  /// A synchronous call; the reply text.
  std::string send(const std::string& tag, const std::string& message) const { return bridge_.call(tag, message); }

  core::IMessageBridge& bridge_;
  core::ILogger& logger_;
  Destroyer destroyer_;

 private:
  core::HandlerSet handlers_;
};

}  // namespace zo::bridge
