#pragma once

#include <memory>

namespace engine {

class HttpRequest;
class HttpTransport;

/// Sends requests through a pluggable transport (libcurl by default; tests install a fake) and
/// calls each request's callback on the engine thread, at a frame after the answer arrived.
/// URLs that are not http or https fail at once (still answered through the engine thread).
class HttpClient {
 public:
  static HttpClient* getInstance();

  /// Queued behind earlier requests.
  void send(HttpRequest* request);
  /// Not queued.
  void sendImmediate(HttpRequest* request);
  void setTransport(std::shared_ptr<HttpTransport> transport);
  std::shared_ptr<HttpTransport> getTransport() const { return transport_; }
  /// Back to the libcurl transport.
  void useDefaultTransport();

 private:
  HttpClient();
  void dispatch(HttpRequest* request, bool immediate);

  std::shared_ptr<HttpTransport> transport_;
};

}  // namespace engine
