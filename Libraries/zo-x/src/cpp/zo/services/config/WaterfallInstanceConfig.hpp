#pragma once

#include <zo/services/config/IAdInstanceConfig.hpp>

#include <memory>
#include <vector>

namespace zo::services {

/// An instance array: a waterfall whose items, in array order, are instances or nested waterfalls.
template <class Ad, class MultiAd>
class WaterfallInstanceConfig final : public IAdInstanceConfig<Ad> {
 public:
  WaterfallInstanceConfig(ads::AdFormat format, const nlohmann::json& instances);

  /// A new `MultiAd` with one item per instance, in order.
  std::shared_ptr<Ad> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const override;

  std::size_t size() const { return items_.size(); }

 private:
  std::vector<std::shared_ptr<IAdInstanceConfig<Ad>>> items_;
};

}  // namespace zo::services
