#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <engine/HttpTransport.hpp>

namespace engine {

/// The real transport, over libcurl: one worker thread takes queued requests in order; an
/// immediate request gets a thread of its own. Only http and https are spoken (redirects
/// included), TLS peers and host names are always verified, and a request gives up after 30 s.
class CurlHttpTransport : public HttpTransport {
 public:
  CurlHttpTransport();
  ~CurlHttpTransport() override;
  void perform(const Request& request, bool immediate, Done done) override;

  static Result performBlocking(const Request& request);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Request, Done>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
