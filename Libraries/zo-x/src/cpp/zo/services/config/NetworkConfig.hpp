#pragma once

#include <zo/ads/NullAd.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/INetworkConfig.hpp>
#include <zo/services/config/TimedInitialize.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zo::services {

/// What the configurations of the real networks share: the bridge, made through the plugin
/// manager by `initialize()` and kept for the configuration's life (never destroyed), the wait
/// for the bridge's initialise, and the table of the formats the network serves. A network's
/// configuration gives only how its bridge starts, its formats and, for a network waited for at
/// most a time, that time.
template <class IBridge, ads::AdNetwork Network>
class NetworkConfig : public INetworkConfig {
 public:
  ads::AdNetwork network() const override { return Network; }
  void addTestDevice(const std::string&) override {}
  void openTestSuite() override {}

  /// Makes the bridge (the host adds the plugin first) and awaits its initialise, whose result is
  /// not used: a network whose SDK reports a failure is used all the same. With a time-out the
  /// wait ends when that time has passed, the initialise running on by itself.
  core::Task<void> initialize() override {
    bridge_ = core::PluginManager::createPlugin<IBridge>();
    if (!timeOut_) {
      auto started = start_(*bridge_);
      co_await started;
      co_return;
    }
    // The race starts the initialise at once; it must not keep the bridge alive after that.
    const std::weak_ptr<IBridge> bridge = bridge_;
    auto raced = TimedInitialize::race(*timeOut_, [bridge, start = start_] {
      const auto made = bridge.lock();
      return made ? start(*made) : TimedInitialize::notStarted();
    });
    co_await raced;
  }

  /// The ad of a format the network serves, made by its bridge; the null ad of the kind for the
  /// others, and no ad before the bridge exists.
  std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) override {
    if (format == ads::AdFormat::Null) return std::make_shared<ads::NullAd>();
    if (!bridge_) return nullptr;
    for (const auto& served : formats_) {
      if (served.format == format) return served.make(*bridge_, id);
    }
    return AdsConfigUtils::nullAdOf(format);
  }

  const std::shared_ptr<IBridge>& bridge() const { return bridge_; }

 protected:
  /// The bridge's initialise as the network calls it (with its key or id).
  using Start = std::function<core::Task<bool>(IBridge& bridge)>;
  /// One format the network serves: how its bridge makes the ad of an id.
  struct Format {
    ads::AdFormat format;
    std::function<std::shared_ptr<ads::IAd>(IBridge& bridge, const std::string& id)> make;
  };

  NetworkConfig(Start start, std::vector<Format> formats, std::optional<std::int32_t> timeOut = std::nullopt)
      : start_(std::move(start)), formats_(std::move(formats)), timeOut_(timeOut) {}

  std::shared_ptr<IBridge> bridge_;

 private:
  Start start_;
  std::vector<Format> formats_;
  std::optional<std::int32_t> timeOut_;
};

}  // namespace zo::services
