/*
 * Holds what an HTTP request is made of: method, URL, headers, body, response limit and callback,
 * plus a tag. The setters only store copies and check nothing, so a bad URL or header is not
 * noticed here.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

class HttpClient;
class HttpResponse;

/// One HTTP request and the callback that receives its response on the engine thread.
class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  HttpRequest() = default;
  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  // Copies exactly `length` bytes, so the caller's buffer may be freed afterwards and zero bytes
  // inside the data are kept: 'a', 0, 'b' with length 3 stores three bytes. A second call replaces
  // the earlier body.
  void setRequestData(const char* data, std::size_t length) { data_.assign(data, data + length); }
  const std::vector<char>& getRequestData() const { return data_; }
  /// A response body longer than `bytes` fails the request (0, the default: no limit).
  void setMaxResponseSize(std::size_t bytes) { maxResponseSize_ = bytes; }
  std::size_t getMaxResponseSize() const { return maxResponseSize_; }
  void setResponseCallback(const Callback& callback) { callback_ = callback; }
  const Callback& getCallback() const { return callback_; }

 private:
  // A request whose type is never set is a GET.
  Type type_ = Type::GET;
  std::string url_;
  std::string tag_;
  std::vector<std::string> headers_;
  std::vector<char> data_;
  std::size_t maxResponseSize_ = 0;
  Callback callback_;
};

}  // namespace engine
