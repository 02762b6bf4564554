#pragma once

#include <zo/facebook/IAccessToken.hpp>

#include <string>

namespace zo::facebook {

/// An access token read from the host's reply {"applicationId", "token", "userId"}.
class AccessToken final : public IAccessToken {
 public:
  /// Reads the reply strictly: text that does not parse, is not an object or lacks one of the
  /// three texts throws the JSON library's error.
  explicit AccessToken(const std::string& reply);

  std::string getToken() const override { return token_; }
  std::string getApplicationId() const override { return applicationId_; }
  std::string getUserId() const override { return userId_; }

 private:
  std::string token_;
  std::string applicationId_;
  std::string userId_;
};

}  // namespace zo::facebook
