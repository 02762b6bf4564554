#pragma once

#include <zo/ads/BannerFrame.hpp>
#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/ads/NullAd.hpp>

#include <cstdint>
#include <functional>

namespace zo::ads {

/// A banner instance that cannot be served. It keeps its geometry, in whole pixels, so what is
/// set can be read back; nothing is sent anywhere.
class NullBannerAd : public ForwardingBannerAd<BannerFrame<std::int32_t>>, public NullAd {
 public:
  NullBannerAd() : ForwardingBannerAd(Reads::FromTarget) {}

 protected:
  void forEachTarget(const std::function<void(BannerFrame<std::int32_t>&)>& call) override { call(frame_); }
  const BannerFrame<std::int32_t>* firstTarget() const override { return &frame_; }

 private:
  BannerFrame<std::int32_t> frame_;
};

}  // namespace zo::ads
