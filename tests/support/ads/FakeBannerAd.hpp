/*
 * Joins the banner interface to the shared fake's call log and hand-finished loads.
 */
#pragma once

#include <support/ads/FakeAd.hpp>
#include <zo/ads/IBannerAd.hpp>

#include <utility>

namespace zo::testing {

/// A banner that keeps exactly the geometry it is given and records every call.
class FakeBannerAd : public ads::IBannerAd, public FakeAd {
 public:
  // The state is public so that a test can preset or read it without adding an entry to the log.
  bool visible = false;
  std::pair<float, float> anchor{0.0f, 0.0f};
  std::pair<float, float> position{0.0f, 0.0f};
  std::pair<float, float> size{0.0f, 0.0f};

  // Logs the call and nothing more: loaded, visible and the geometry keep their values.
  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;

  bool isVisible() const override;
  void setVisible(bool value) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;
};

}  // namespace zo::testing
