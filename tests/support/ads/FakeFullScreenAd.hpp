#pragma once

#include <support/ads/FakeAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>

namespace zo::testing {

/// A full-screen ad whose loads and shows complete on command. A show uses up the ad (`loaded`
/// becomes false), as a network ad's does.
class FakeFullScreenAd : public ads::IFullScreenAd, public FakeAd {
 public:
  /// When set, `show` completes at once with it.
  std::optional<ads::AdResult> showAnswer;
  bool throwOnShow = false;

  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  void settle() override;

  bool showPending() const;
  void completeShow(ads::AdResult result);

 private:
  ads::AsyncHelper<ads::AdResult> shower_;
};

}  // namespace zo::testing
