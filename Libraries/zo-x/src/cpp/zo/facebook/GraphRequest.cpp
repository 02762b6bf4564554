/*
 * Collects a path and text parameters through chainable setters and writes them as one JSON
 * object.
 */
#include <zo/facebook/GraphRequest.hpp>

#include <zo/bridge/Codec.hpp>

#include <utility>

namespace zo::facebook {

GraphRequest& GraphRequest::setPath(std::string path) {
  path_ = std::move(path);
  return *this;
}

GraphRequest& GraphRequest::setParameter(const std::string& key, std::string value) {
  parameters_[key] = std::move(value);
  return *this;
}

// With no parameter set, "parameters" is still written, as an empty object.
std::string GraphRequest::toString() const { return bridge::compact({{"path", path_}, {"parameters", parameters_}}); }

}  // namespace zo::facebook
