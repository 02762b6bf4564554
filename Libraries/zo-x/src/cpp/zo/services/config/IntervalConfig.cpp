/*
 * Reads an optional number of seconds and turns it into a capper.
 */
#include <zo/ads/Capper.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/IntervalConfig.hpp>

namespace zo::services {

IntervalConfig::IntervalConfig(const nlohmann::json& ad, const char* key) {
  if (ad.contains(key)) {
    seconds_ = AdsConfigUtils::toSeconds(ad.at(key), key);
  }
}

std::shared_ptr<ads::ICapper> IntervalConfig::create() const {
  // Tests presence, not value: an interval of 0 still makes a `Capper`, and only an absent key
  // gives the `LockCapper`.
  if (seconds_) {
    return std::make_shared<ads::Capper>(static_cast<float>(*seconds_));
  }
  return std::make_shared<ads::LockCapper>();
}

}  // namespace zo::services
