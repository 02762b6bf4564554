#pragma once

// What the bridge tests share: a scripted host, the plugin logger's lines, a destroyer that
// counts, and a check that no test leaves the process-wide displayer waiting.

#include <support/FakeMessageBridge.hpp>
#include <support/LogSink.hpp>
#include <support/TaskProbe.hpp>

#include <zo/ads/AdLoadResult.hpp>
#include <zo/ads/IAd.hpp>
#include <zo/ads/MediationManager.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zo::testing {

struct AdBridgeFixture : ::testing::Test {
  FakeMessageBridge host;
  LogSink log;
  core::Logger logger = log.makeLogger("zo-x");
  int destroyed = 0;
  std::function<void()> destroyer = [this] { ++destroyed; };

  void TearDown() override {
    auto& displayer = *ads::MediationManager::getInstance().getAdDisplayer();
    EXPECT_FALSE(displayer.isProcessing()) << "a show was left pending";
    while (displayer.isProcessing()) displayer.resolve(ads::AdResult::Failed);
  }

  /// The host's side of a bridge that makes banners on the host ("<bridgePrefix>CreateBannerAd",
  /// "GetBannerAdSize" of 640 x 100 pixels, "DestroyAd"): every request accepted.
  void hostMakesBanners(const std::string& bridgePrefix) {
    host.replyAlways(bridgePrefix + "GetBannerAdSize", R"({"height":100,"width":640})");
    host.replyAlways(bridgePrefix + "CreateBannerAd", "true");
    host.replyAlways(bridgePrefix + "DestroyAd", "true");
  }

  /// A show of the shared displayer that none of the bridge's ads started (another network's).
  std::shared_ptr<TaskProbe<ads::AdResult>> otherNetworksShow() {
    return startTask(ads::MediationManager::getInstance().getAdDisplayer()->process([] {}, {}));
  }

  /// The tags sent (calls and requests), in order.
  std::vector<std::string> sentTags() const {
    std::vector<std::string> tags;
    for (const auto& entry : host.transcript()) {
      if (entry.kind != FakeMessageBridge::Entry::Kind::Delivery) tags.push_back(entry.tag);
    }
    return tags;
  }

  /// Records an ad's load results and its loaded and clicked events, in order.
  struct Events {
    std::vector<std::string> seen;
    std::vector<ads::AdLoadResult> results;
  };
  std::shared_ptr<Events> watch(ads::IAd& ad) {
    auto events = std::make_shared<Events>();
    ad.addObserver({[events] { events->seen.push_back("loaded"); },
                    [events](const ads::AdLoadResult& r) {
                      events->seen.push_back("result");
                      events->results.push_back(r);
                    },
                    [events] { events->seen.push_back("clicked"); }});
    return events;
  }
};

}  // namespace zo::testing
