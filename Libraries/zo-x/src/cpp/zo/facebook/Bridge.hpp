#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/facebook/IBridge.hpp>

namespace zo::facebook {

/// The Facebook bridge: "FacebookBridge" + "IsLoggedIn", "GetAccessToken" (sync), "LogIn",
/// "LogOut", "GraphRequest", "ShareContent" (async) and the event "OnProfileChanged", its one
/// handler. "RegisterNotifications" and "SendRequest" are never sent. The replies of "LogIn",
/// "GraphRequest", "ShareContent" and "GetAccessToken" are read strictly: a reply that does not
/// parse, is not an object, or lacks a member or holds one of another kind is an error line
/// naming the tag (without the body: login, token and graph replies carry credentials or
/// personal data) and the JSON library's error for the caller.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  bool isLoggedIn() const override;
  /// {"permissions": [...]}; the reply {"canceled", "errorMessage", "successful"}.
  core::Task<LoginResult> logIn(std::vector<std::string> permissions) override;
  /// Completes when the host answers, whatever the answer.
  core::Task<void> logOut() override;
  /// "" from the host is no token; otherwise {"applicationId", "token", "userId"}.
  std::shared_ptr<IAccessToken> getAccessToken() const override;
  /// The request's text; the reply {"errorMessage", "response" (text), "successful"}.
  core::Task<GraphResult> graphRequest(GraphRequest request) override;
  /// {"type": int, "url": url}; the reply as for `logIn`.
  core::Task<ShareResult> shareContent(ShareType type, std::string url) override;

  /// Sends nothing: the host registers for notifications on its own.
  void registerNotifications();
  /// A profile change reported by the host; any text is accepted and nothing changes.
  void onProfileChanged(const std::string& message);
};

}  // namespace zo::facebook
