#include <zo/ui/DownloadImage.hpp>

#include <zo/core/Logger.hpp>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

#include <engine/Director.hpp>
#include <engine/HttpClient.hpp>
#include <engine/HttpRequest.hpp>
#include <engine/HttpResponse.hpp>
#include <engine/Image.hpp>
#include <engine/Scheduler.hpp>
#include <engine/TextureCache.hpp>

namespace zo {
namespace {

constexpr std::size_t kDefaultMaxBytes = 8u * 1024 * 1024;
std::atomic<std::size_t> maxBytes{kDefaultMaxBytes};

bool allowedScheme(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void later(std::function<void()> work) {
  engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(work));
}

// The decoded image of an acceptable response, or null.
engine::Image* decode(engine::HttpResponse* response, std::size_t limit) {
  if (!response || !response->isSucceed() || response->getResponseCode() != 200) return nullptr;
  const std::vector<char>& body = response->getBody();
  if (body.size() < 3 || body.size() > limit) return nullptr;
  if (body[0] == 'G' && body[1] == 'I' && body[2] == 'F') return nullptr;
  auto* image = new engine::Image();
  if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(body.data()), body.size())) {
    image->release();
    return nullptr;
  }
  return image;
}

}  // namespace

void setDownloadImageMaxBytes(std::size_t bytes) { maxBytes.store(bytes); }
std::size_t getDownloadImageMaxBytes() { return maxBytes.load(); }

void downloadImage(const std::string& url, const DownloadImageCallback& callback) {
  auto& logger = core::Logger::getSystemLogger();
  if (!allowedScheme(url)) {
    logger.warn("%s: refused a URL that is not http or https", __PRETTY_FUNCTION__);
    if (callback) later([callback] { callback(nullptr); });
    return;
  }
  if (engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey(url)) {
    if (callback) callback(cached);
    return;
  }
  const std::size_t limit = getDownloadImageMaxBytes();
  auto* request = new engine::HttpRequest();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(url);
  request->setMaxResponseSize(limit);
  const char* const function = __PRETTY_FUNCTION__;  // the lambda's own would name the lambda
  request->setResponseCallback([callback, limit, url, function](engine::HttpClient*, engine::HttpResponse* response) {
    // Released however the delivery ends (also when queued work is dropped).
    std::shared_ptr<engine::Image> image(decode(response, limit), [](engine::Image* i) {
      if (i) i->release();
    });
    if (!image) {
      core::Logger::getSystemLogger().warn("%s: no image (status %ld)", function,
                                           response ? response->getResponseCode() : 0L);
    }
    if (!callback) return;
    later([url, callback, image] {
      callback(image ? engine::TextureCache::getInstance()->addImage(image.get(), url) : nullptr);
    });
  });
  engine::HttpClient::getInstance()->sendImmediate(request);
  request->release();
}

}  // namespace zo
