#include <engine/CurlHttpTransport.hpp>
#include <engine/HttpClient.hpp>
#include <engine/HttpRequest.hpp>
#include <engine/HttpResponse.hpp>

#include <curl/curl.h>

#include <engine/Director.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

namespace engine {
namespace {

bool allowedScheme(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

const char* methodName(HttpRequest::Type type) {
  switch (type) {
    case HttpRequest::Type::GET: return "GET";
    case HttpRequest::Type::POST: return "POST";
    case HttpRequest::Type::PUT: return "PUT";
    case HttpRequest::Type::DELETE: return "DELETE";
    case HttpRequest::Type::UNKNOWN: break;
  }
  return "GET";
}

struct Collected {
  std::vector<char>* body;
  std::size_t limit;
  bool overLimit = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  const std::size_t n = size * count;
  if (collected->limit && collected->body->size() + n > collected->limit) {
    collected->overLimit = true;
    return 0;  // ends the transfer with a write error
  }
  collected->body->insert(collected->body->end(), data, data + n);
  return n;
}

}  // namespace

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() { safeRelease(request_); }

// --- client -----------------------------------------------------------------------------------

HttpClient* HttpClient::getInstance() {
  static HttpClient* client = new HttpClient();
  return client;
}

HttpClient::HttpClient() { useDefaultTransport(); }

void HttpClient::useDefaultTransport() { transport_ = std::make_shared<CurlHttpTransport>(); }

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
  if (transport) transport_ = std::move(transport);
}

void HttpClient::send(HttpRequest* request) { dispatch(request, false); }
void HttpClient::sendImmediate(HttpRequest* request) { dispatch(request, true); }

void HttpClient::dispatch(HttpRequest* request, bool immediate) {
  ENGINE_ASSERT(request != nullptr, "null request");
  if (!request) return;
  request->retain();
  // Delivery always goes through the engine thread, whichever thread the transport answers on.
  auto deliver = [this, request](HttpTransport::Result result) {
    Director::getInstance()->getScheduler()->runOnEngineThread([this, request, result = std::move(result)]() mutable {
      auto* response = new HttpResponse(request);
      response->setSucceed(result.succeeded);
      response->setResponseCode(result.status);
      response->setResponseData(std::move(result.body));
      response->setErrorBuffer(result.error);
      if (request->getCallback()) request->getCallback()(this, response);
      response->release();
      request->release();
    });
  };
  if (!allowedScheme(request->getUrl())) {
    HttpTransport::Result refused;
    refused.error = "unsupported URL scheme";
    deliver(std::move(refused));
    return;
  }
  HttpTransport::Request r{methodName(request->getRequestType()), request->getUrl(), request->getHeaders(),
                           request->getRequestData(), request->getMaxResponseSize()};
  transport_->perform(r, immediate, deliver);
}

// --- libcurl transport ------------------------------------------------------------------------

CurlHttpTransport::CurlHttpTransport() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
}

CurlHttpTransport::~CurlHttpTransport() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CurlHttpTransport::perform(const Request& request, bool immediate, Done done) {
  if (immediate) {
    std::thread([request, done = std::move(done)] { done(performBlocking(request)); }).detach();
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.emplace_back(request, std::move(done));
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_one();
}

void CurlHttpTransport::work() {
  for (;;) {
    std::pair<Request, Done> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_ && queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job.second(performBlocking(job.first));
  }
}

HttpTransport::Result CurlHttpTransport::performBlocking(const Request& request) {
  Result result;
  if (!allowedScheme(request.url)) {
    result.error = "unsupported URL scheme";
    return result;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "curl_easy_init failed";
    return result;
  }
  char errors[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  Collected collected{&result.body, request.maxBodyBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (!request.body.empty()) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  result.succeeded = code == CURLE_OK && status >= 200 && status < 300;
  if (code != CURLE_OK) result.error = errors[0] ? errors : curl_easy_strerror(code);
  if (collected.overLimit) {
    result.body.clear();
    result.error = "response body over the limit";
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace engine
