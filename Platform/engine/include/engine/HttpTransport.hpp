#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Carries requests for the HTTP client. `perform` may answer from any thread, at any time,
/// exactly once; the client hands the answer to the engine thread.
class HttpTransport {
 public:
  struct Request {
    std::string method;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    /// The largest response body taken; a longer one fails the request. 0: no limit.
    std::size_t maxBodyBytes = 0;
  };
  struct Result {
    bool succeeded = false;
    long status = 0;
    std::vector<char> body;
    std::string error;
  };
  using Done = std::function<void(Result)>;

  virtual ~HttpTransport() = default;
  /// `immediate`: the request skips the queue of requests waiting for the transport.
  virtual void perform(const Request& request, bool immediate, Done done) = 0;
};

}  // namespace engine
