#pragma once

// The signed-in user's access token as the host's SDK holds it. It has no printing helper: the
// token is a credential and the user id personal data, and neither belongs in a log or a test's
// failure message.

#include <string>

namespace zo::facebook {

class IAccessToken {
 public:
  virtual ~IAccessToken() = default;

  virtual std::string getToken() const = 0;
  virtual std::string getApplicationId() const = 0;
  virtual std::string getUserId() const = 0;
};

}  // namespace zo::facebook
