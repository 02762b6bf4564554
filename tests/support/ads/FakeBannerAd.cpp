/*
 * Plain property storage behind the banner interface: setters log the call with its arguments and
 * then keep the value, while getters answer from the fields and leave the log alone.
 */
#include <support/ads/FakeBannerAd.hpp>

#include <sstream>

namespace zo::testing {

namespace {

// Default stream formatting drops trailing zeros, so setPosition(480.0f, 640.0f) is logged as
// "setPosition 480 640"; it also rounds to six significant digits.
std::string describe(const char* call, float x, float y) {
  std::ostringstream text;
  text << call << ' ' << x << ' ' << y;
  return text.str();
}

}  // namespace

void FakeBannerAd::destroy() { record("destroy"); }

bool FakeBannerAd::isLoaded() const { return loaded; }

core::Task<bool> FakeBannerAd::load() { return fakeLoad(); }

bool FakeBannerAd::isVisible() const { return visible; }

void FakeBannerAd::setVisible(bool value) {
  record(value ? "setVisible true" : "setVisible false");
  visible = value;
}

std::pair<float, float> FakeBannerAd::getAnchor() const { return anchor; }

void FakeBannerAd::setAnchor(float x, float y) {
  record(describe("setAnchor", x, y));
  anchor = {x, y};
}

std::pair<float, float> FakeBannerAd::getPosition() const { return position; }

void FakeBannerAd::setPosition(float x, float y) {
  record(describe("setPosition", x, y));
  position = {x, y};
}

std::pair<float, float> FakeBannerAd::getSize() const { return size; }

void FakeBannerAd::setSize(float width, float height) {
  record(describe("setSize", width, height));
  size = {width, height};
}

}  // namespace zo::testing
