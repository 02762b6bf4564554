// A full load-and-show cycle of a default full-screen ad, with a host that answers every load
// and show inline (through the fake message bridge): what the ad layer itself costs per cycle.
#include <support/FakeMessageBridge.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

#include <benchmark/benchmark.h>

namespace {

using zo::ads::AdResult;
using zo::ads::MessageHelper;

/// A host that ends each load and show of the ad at once, inside the call that asks for it.
struct InlineHost {
  zo::testing::FakeMessageBridge bridge;
  zo::core::Logger logger = zo::core::Logger::nullLogger();
  MessageHelper tags{"AdMobInterstitialAd", "I1"};
  bool loaded = false;

  InlineHost() {
    bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
    bridge.replyAlways("Platform_testConnection", "true");
    bridge.respondWith([this](const std::string& tag, const std::string&) -> std::optional<std::string> {
      if (tag == tags.isLoaded()) {
        return loaded ? "true" : "false";
      }
      if (tag == tags.load()) {
        loaded = true;
        bridge.deliver(tags.onLoaded(), "");
      } else if (tag == tags.show()) {
        loaded = false;
        bridge.deliver(tags.onClosed(), "");
      }
      return std::nullopt;
    });
    zo::core::Platform::initialize(bridge);
  }

  std::shared_ptr<zo::ads::DefaultFullScreenAd> makeAd() {
    return std::make_shared<zo::ads::DefaultFullScreenAd>(
        "AdMobInterstitialAd", bridge, logger,
        zo::ads::MediationManager::getInstance().getAdDisplayer(), [] {}, &zo::ads::HostDrivenAd::anyCompleted,
        "ad_mob", "I1");
  }
};

void DefaultFullScreenAdLoadAndShow(benchmark::State& state) {
  InlineHost host;
  auto ad = host.makeAd();
  for (auto _ : state) {
    auto load = zo::testing::startTask(ad->load());
    auto show = zo::testing::startTask(ad->show());
    if (load->value != true || show->value != AdResult::Completed) {
      state.SkipWithError("the cycle did not complete");
      break;
    }
    host.bridge.clearTranscript();
  }
  ad->destroy();
}
BENCHMARK(DefaultFullScreenAdLoadAndShow);

/// The same cycle through the chain the ads manager builds: lazy -> generic -> guard -> ad. The
/// show includes the connection test (answered inline) and the reload after the show. The show
/// capper is a lock only, so that shows follow each other without engine time passing.
void ConfiguredFullScreenAdShow(benchmark::State& state) {
  zo::testing::AdClock clock;
  InlineHost host;
  auto network = std::make_shared<zo::ads::GuardedFullScreenAd>(host.makeAd());
  auto generic = std::make_shared<zo::services::GenericFullScreenAd>(network, std::make_shared<zo::ads::LockCapper>(),
                                                                     std::make_shared<zo::ads::LockCapper>(),
                                                                     std::make_shared<zo::ads::NullRetrier>());
  auto lazy = std::make_shared<zo::services::LazyFullScreenAd>(std::make_shared<zo::ads::LockCapper>());
  lazy->setAd(generic);
  for (auto _ : state) {
    auto show = zo::testing::startTask(lazy->show());
    if (show->value != AdResult::Completed) {
      state.SkipWithError("the show did not complete");
      break;
    }
    host.bridge.clearTranscript();
  }
  lazy->destroy();
}
BENCHMARK(ConfiguredFullScreenAdShow);

}  // namespace
