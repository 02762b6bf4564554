#pragma once

// The Facebook plugin: login, the access token, graph requests and sharing.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>
#include <zo/facebook/DialogResult.hpp>
#include <zo/facebook/GraphRequest.hpp>
#include <zo/facebook/GraphResult.hpp>
#include <zo/facebook/IAccessToken.hpp>
#include <zo/facebook/ShareType.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zo::facebook {

/// The asynchronous operations take their arguments by value: a task may be stored and started
/// after the caller's texts are gone.
class IBridge : public core::IPlugin {
 public:
  virtual bool isLoggedIn() const = 0;
  /// Asks for the permissions, in the caller's order.
  virtual core::Task<LoginResult> logIn(std::vector<std::string> permissions) = 0;
  virtual core::Task<void> logOut() = 0;
  /// Empty when nobody is signed in.
  virtual std::shared_ptr<IAccessToken> getAccessToken() const = 0;
  virtual core::Task<GraphResult> graphRequest(GraphRequest request) = 0;
  virtual core::Task<ShareResult> shareContent(ShareType type, std::string url) = 0;
};

}  // namespace zo::facebook
