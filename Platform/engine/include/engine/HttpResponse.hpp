/*
 * Collects the outcome of one request, filled in through the setters and read back through the
 * getters, with the request itself attached.
 */
#pragma once

#include <string>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

class HttpRequest;

/// The outcome of a request: success, the status code, the body and an error text.
class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeeded_; }
  long getResponseCode() const { return status_; }
  // Points into this response, so it is valid only while the response lives.
  std::vector<char>* getResponseData() { return &body_; }
  const std::vector<char>& getBody() const { return body_; }
  const std::string& getErrorBuffer() const { return error_; }

  void setSucceed(bool ok) { succeeded_ = ok; }
  void setResponseCode(long code) { status_ = code; }
  // Taken by value and moved: a caller passing a temporary avoids copying the body.
  void setResponseData(std::vector<char> body) { body_ = std::move(body); }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  HttpRequest* request_;
  // Starts as failed, so a response nobody filled in does not read as a success.
  bool succeeded_ = false;
  long status_ = 0;
  std::vector<char> body_;
  std::string error_;
};

}  // namespace engine
