#pragma once

#include <zo/ads/ICapper.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/services/LazyAd.hpp>

#include <memory>

namespace zo::services {

/// A full-screen ad handed to the game before any network is ready; it receives its real ad
/// with `setAd`. All lazy full-screen ads share one show capper, so only one full-screen ad
/// shows at a time and every full-screen format is held back briefly after any show ends.
class LazyFullScreenAd : public LazyAd<ads::IFullScreenAd> {
 public:
  explicit LazyFullScreenAd(const std::shared_ptr<ads::ICapper>& showCapper);

  /// Replaces the real ad: the old one stops relaying; an empty `ad` stops there (the old ad
  /// stays in use). A new ad gets a detached load.
  void setAd(const std::shared_ptr<ads::IFullScreenAd>& ad);

  /// No ad: 3. Show capper capped or locked: 5. Otherwise the capper is locked for the show, then
  /// unlocked and capped whatever the result (also when the show throws).
  core::Task<ads::AdResult> show() override;

 private:
  std::shared_ptr<ads::ICapper> displayCapper_;
};

}  // namespace zo::services
