/*
 * Parses the host's reply once, at construction, and keeps its three texts for the getters.
 */
#include <zo/facebook/AccessToken.hpp>

#include <zo/bridge/Codec.hpp>

namespace zo::facebook {
namespace {

// `at` throws on a missing key, `get` on a value that is not text.
std::string text(const nlohmann::json& reply, const char* key) { return reply.at(key).get<std::string>(); }

}  // namespace

AccessToken::AccessToken(const std::string& reply) {
  const nlohmann::json parsed = bridge::toJson(reply);
  token_ = text(parsed, "token");
  applicationId_ = text(parsed, "applicationId");
  userId_ = text(parsed, "userId");
}

}  // namespace zo::facebook
