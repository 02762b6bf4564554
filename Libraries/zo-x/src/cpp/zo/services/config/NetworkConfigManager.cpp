/*
 * Turns the "networks" entries into a list of configurations and passes the calls on to them.
 * Initialising and adding a test device walk the list in entry order, while opening a test suite
 * and making an ad go through `first`, which takes the earliest entry of the network asked for.
 * The list is filled in the constructor and stays the same afterwards.
 */
#include <zo/ads/NullAd.hpp>
#include <zo/core/Logger.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/NetworkConfigManager.hpp>

#include <set>

namespace zo::services {

NetworkConfigManager::NetworkConfigManager(const nlohmann::json& document) {
  std::set<ads::AdNetwork> seen;
  // An object is taken as its values in key order, null as no entries.
  for (const auto& network : document.at("networks")) {
    auto config = INetworkConfig::parse(network);
    // Unknown networks are left out of the check: they share the value Null, so two different
    // unknown names would otherwise be reported as a duplicate.
    if (config->network() != ads::AdNetwork::Null && !seen.insert(config->network()).second) {
      core::Logger::getSystemLogger().warn("%s: network \"%s\" is listed twice; the first entry serves its ads",
                                           __PRETTY_FUNCTION__, AdsConfigUtils::toString(config->network()));
    }
    configs_.push_back(std::move(config));
  }
}

core::Task<void> NetworkConfigManager::initialize() {
  // A copy: the configurations stay alive while the initialisation waits.
  const auto configs = configs_;
  // One network is awaited before the next one starts, so a slow initialise delays those listed
  // after it.
  for (const auto& config : configs) {
    auto initialized = config->initialize();
    co_await initialized;
  }
}

void NetworkConfigManager::addTestDevice(const std::string& hash) {
  for (const auto& config : configs_) {
    config->addTestDevice(hash);
  }
}

void NetworkConfigManager::openTestSuite(ads::AdNetwork network) {
  if (auto* config = first(network)) {
    config->openTestSuite();
  }
}

std::shared_ptr<ads::IAd> NetworkConfigManager::createAd(ads::AdNetwork network, ads::AdFormat format,
                                                         const std::string& id) {
  if (auto* config = first(network)) {
    return config->createAd(format, id);
  }
  // This null ad has no format's kind; `SingleInstanceConfig` replaces it with one of the kind it
  // needs.
  return std::make_shared<ads::NullAd>();
}

INetworkConfig* NetworkConfigManager::first(ads::AdNetwork network) const {
  for (const auto& config : configs_) {
    if (config->network() == network) {
      return config.get();
    }
  }
  return nullptr;
}

}  // namespace zo::services
