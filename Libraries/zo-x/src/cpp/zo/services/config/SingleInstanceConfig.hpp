#pragma once

#include <zo/ads/AdNetwork.hpp>
#include <zo/services/config/IAdInstanceConfig.hpp>

#include <string>

namespace zo::services {

/// One instance object: {"network", optional "id" (default "")}.
template <class Ad>
class SingleInstanceConfig final : public IAdInstanceConfig<Ad> {
 public:
  SingleInstanceConfig(ads::AdFormat format, const nlohmann::json& instance);

  /// The network's ad of the format and id; a null ad of the kind when the network gives none,
  /// one of the other kind or a plain `NullAd` (the network is not configured, or it could not
  /// make the ad).
  std::shared_ptr<Ad> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const override;

  ads::AdNetwork network() const { return network_; }
  const std::string& id() const { return id_; }

 private:
  ads::AdFormat format_;
  ads::AdNetwork network_;
  std::string id_;
};

}  // namespace zo::services
