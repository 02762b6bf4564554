#pragma once

#include <zo/ads/AdLoadResult.hpp>

#include <functional>

namespace zo::ads {

/// The three callbacks of an ad. Any member may be empty; an empty member is skipped when its
/// event is dispatched.
struct AdObserver {
  std::function<void()> onLoaded;
  std::function<void(const AdLoadResult&)> onLoadResult;
  std::function<void()> onClicked;
};

}  // namespace zo::ads
