#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace zo {

using DownloadImageCallback = std::function<void(engine::Texture2D*)>;

/// Fetches an image over HTTP(S) into the engine's texture cache under the URL as key.
///
/// A URL already in the cache is answered at once, inside the call. Otherwise the request is
/// sent at once (not queued), and on a later engine tick than the response the callback gets the
/// texture, or none when the fetch failed, the status is not 200, the body is shorter than 3
/// bytes, starts with "GIF", is longer than the size limit or does not decode (nothing is cached
/// then). URLs other than http:// and https:// are refused (none, on a later tick): another
/// scheme could read local files and collide with local texture keys. An empty callback is
/// allowed.
void downloadImage(const std::string& url, const DownloadImageCallback& callback);

/// The largest image body taken (default 8 MiB).
void setDownloadImageMaxBytes(std::size_t bytes);
std::size_t getDownloadImageMaxBytes();

}  // namespace zo
