#pragma once

#include <map>
#include <string>

namespace zo::facebook {

/// A graph request as the caller fills it: a path and text parameters, kept in ascending key
/// order. The parameters often carry tokens: the request has no printing helper, and its text
/// is the message of the bridge's "GraphRequest" only.
class GraphRequest {
 public:
  GraphRequest& setPath(std::string path);
  /// A second value for the same key replaces the first.
  GraphRequest& setParameter(const std::string& key, std::string value);
  /// {"parameters": {...}, "path": path}, compact.
  std::string toString() const;

 private:
  std::string path_;
  std::map<std::string, std::string> parameters_;
};

}  // namespace zo::facebook
