/*
 * Reads the retry numbers of an ad object once, at construction, and makes a new retrier from them
 * at each `create()`.
 */
#include <zo/ads/NullRetrier.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/RetrierConfig.hpp>

namespace zo::services {

RetrierConfig::RetrierConfig(const nlohmann::json& ad, const char* key) {
  if (!ad.contains(key)) {
    return;
  }
  const auto& list = ad.at(key);
  // Checked by hand because looping over a JSON value also accepts an object or a single number: a
  // plain 5 would pass as [5].
  if (!list.is_array()) {
    throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + list.type_name(), &list);
  }
  std::vector<std::int32_t> values;
  for (const auto& value : list) {
    values.push_back(AdsConfigUtils::toSeconds(value, key));
  }
  values_ = std::move(values);
}

std::shared_ptr<ads::IRetrier> RetrierConfig::create() const {
  // [5, 2, 60] gives a `Retrier` of 5, 2 and 60; [5, 2], an empty array and a missing key give a
  // `NullRetrier`.
  if (values_ && values_->size() >= 3) {
    const auto& v = *values_;
    return std::make_shared<ads::Retrier>(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
  }
  return std::make_shared<ads::NullRetrier>();
}

}  // namespace zo::services
