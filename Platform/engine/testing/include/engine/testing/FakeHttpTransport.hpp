#pragma once

#include <string>
#include <vector>

#include <engine/HttpTransport.hpp>

namespace engine::testing {

/// An HTTP transport for tests: answers from a script, on the engine thread, after a number of
/// frames. Requests are kept for inspection. A URL without a scripted answer gets a 404.
class FakeHttpTransport : public HttpTransport {
 public:
  struct Answer {
    long status = 200;
    std::string body;
    bool fail = false;  // a transport failure (no status)
    std::string error;
    int delayFrames = 0;  // frames before the answer is handed to the client
  };

  /// Answers for URLs starting with `prefix` ("" for every URL); later scripts win.
  void script(const std::string& prefix, const Answer& answer);
  void clear();
  const std::vector<Request>& requests() const { return requests_; }

  void perform(const Request& request, bool immediate, Done done) override;

 private:
  std::vector<std::pair<std::string, Answer>> scripts_;
  std::vector<Request> requests_;
  int serial_ = 0;
};

}  // namespace engine::testing
