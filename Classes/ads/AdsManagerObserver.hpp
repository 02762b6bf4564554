#pragma once

#include <functional>

/// What the ads service tells: the banner has loaded (each time). An empty member is skipped.
struct AdsManagerObserver {
  std::function<void()> onBannerLoaded;
};
