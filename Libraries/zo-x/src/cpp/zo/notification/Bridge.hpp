#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/notification/IBridge.hpp>

namespace zo::notification {

/// The notification bridge: "NotificationBridge" + "Schedule", "Unschedule", "ClearAll" (all
/// sync). It registers no handler and logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  /// {"body","delay","interval","style","tag","ticker","title"}; an empty title is replaced by the
  /// application's name, asked of the host first.
  void schedule(const NotificationBuilder& builder) override;
  void schedule(const std::string& body, std::int32_t tag, std::int32_t style, std::int32_t delay,
                std::int32_t interval) override;
  void unschedule(std::int32_t tag) override;
  void clearAll() override;
};

}  // namespace zo::notification
