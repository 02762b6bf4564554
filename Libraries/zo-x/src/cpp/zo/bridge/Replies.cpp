#include <zo/bridge/Replies.hpp>

#include <zo/bridge/Codec.hpp>

namespace zo::bridge {

void rethrowUndecodable(core::ILogger& logger, const char* signature, const std::string& tag, Body body,
                        const std::string& reply, const std::exception& error) {
  if (body == Body::Shown) {
    logger.error("%s: malformed host reply under tag %s: %s (%s)", signature, tag.c_str(),
                 truncateForLog(reply).c_str(), error.what());
    throw;
  }
  logger.error("%s: malformed host reply under tag %s (body not shown)", signature, tag.c_str());
  if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
    // The library's message quotes the text it last read, which may be part of the secret.
    throw nlohmann::json::parse_error::create(parse->id, parse->byte, "the reply does not parse", nullptr);
  }
  // Type and missing-key errors name only types and keys.
  throw;
}

}  // namespace zo::bridge
