/*
 * Builds the configuration from text and hands each later call to one of two managers. The text
 * becomes a JSON tree, from which the network manager is made first, because the ad manager keeps
 * a pointer to it and makes its ads through it. Initialising, test devices and the test suite go
 * to the networks, ad creation to the ads.
 */
#include <zo/core/Logger.hpp>
#include <zo/services/config/AdConfigManager.hpp>
#include <zo/services/config/AdsConfig.hpp>
#include <zo/services/config/NetworkConfigManager.hpp>

#include <exception>

namespace zo::services {

std::shared_ptr<AdsConfig> AdsConfig::parse(const std::string& text) {
  try {
    return parse(nlohmann::json::parse(text));
  } catch (const std::exception& error) {
    // Errors from building the managers land here too, since the nested `parse` runs inside the
    // `try`.
    core::Logger::getSystemLogger().error("%s: the ad configuration is not valid: %s", __PRETTY_FUNCTION__,
                                          error.what());
    throw;
  }
}

std::shared_ptr<AdsConfig> AdsConfig::parse(const nlohmann::json& document) {
  auto networks = std::make_shared<NetworkConfigManager>(document);
  auto ads = std::make_shared<AdConfigManager>(networks, document);
  return std::make_shared<AdsConfig>(std::move(networks), std::move(ads));
}

AdsConfig::AdsConfig(std::shared_ptr<INetworkConfigManager> networks, std::shared_ptr<IAdConfigManager> ads)
    : networks_(std::move(networks)), ads_(std::move(ads)) {}

core::Task<void> AdsConfig::initialize() {
  auto initialized = networks_->initialize();
  co_await initialized;
}

void AdsConfig::addTestDevice(const std::string& hash) { networks_->addTestDevice(hash); }

void AdsConfig::openTestSuite(ads::AdNetwork network) { networks_->openTestSuite(network); }

std::shared_ptr<ads::IAd> AdsConfig::createAd(ads::AdFormat format) { return ads_->createAd(format); }

}  // namespace zo::services
