/*
 * Follows a full screen ad through its exchange with the host, played by a fake message bridge.
 * load() and show() each send a tagged message and wait, and an event under the matching tag ends
 * the wait. Shows wait on a displayer passed in from outside, and a parser chosen at construction
 * turns the close text into a result. Whatever the host sends, a pending operation must end, and
 * an ad's handlers must be gone once the ad is.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/LogSink.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/AsyncHelper.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/MessageHelper.hpp>

#include <gtest/gtest.h>

namespace zo::ads {
namespace {

using core::LogLevel;
using zo::testing::FakeMessageBridge;
using zo::testing::LogSink;
using zo::testing::startTask;

constexpr const char* Prefix = "AdMobRewardedAd";

struct DefaultFullScreenAdTest : ::testing::Test {
  FakeMessageBridge bridge;
  LogSink log;
  core::Logger logger = log.makeLogger();
  std::shared_ptr<AsyncHelper<AdResult>> displayer = std::make_shared<AsyncHelper<AdResult>>();
  int destroyed = 0;
  // Built by make(), which reads bridge, logger and displayer and captures this to count in
  // destroyed. All of them must be declared above it.
  std::shared_ptr<DefaultFullScreenAd> ad = make(&HostDrivenAd::rewardedByText);
  MessageHelper tags{Prefix, "R1"};
  std::vector<std::string> events;

  std::shared_ptr<DefaultFullScreenAd> make(DefaultFullScreenAd::ResultParser parser) {
    return std::make_shared<DefaultFullScreenAd>(
        Prefix, bridge, logger, displayer, [this] { ++destroyed; }, parser, "ad_mob", "R1");
  }

  // Observers belong to one ad, so a test that replaces ad would have to call this again. A result
  // is written as network, outcome, code and message. On success the message is empty, which
  // leaves a trailing space: "result ad_mob true 0 ".
  void observe() {
    ad->addObserver({[this] { events.push_back("loaded"); },
                     [this](const AdLoadResult& r) {
                       events.push_back("result " + r.network + " " + (r.result ? "true " : "false ") +
                                        std::to_string(r.errorCode) + " " + r.errorMessage);
                     },
                     [this] { events.push_back("clicked"); }});
  }

  void TearDown() override {
    // Nothing may be left waiting on the ad.
    EXPECT_FALSE(displayer->isProcessing());
  }
};

TEST_F(DefaultFullScreenAdTest, JoinedLoadsSendOneMessageAndTheLoadedEventEndsThemAll) {
  observe();
  auto first = startTask(ad->load());
  auto second = startTask(ad->load());
  // The second load joins the one in flight instead of asking the host again.
  EXPECT_EQ(bridge.sent(tags.load()).size(), 1u);

  // The waiting loads run on before the observers hear of the load.
  ad->addObserver({[&] { events.push_back(first->done ? "loaded after resume" : "loaded before resume"); }, {}, {}});
  // The text of a loaded event is ignored.
  bridge.deliver(tags.onLoaded(), "anything");
  EXPECT_EQ(first->value, true);
  EXPECT_EQ(second->value, true);
  EXPECT_EQ(std::count(events.begin(), events.end(), "result ad_mob true 0 "), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loaded after resume"), 1);
}

TEST_F(DefaultFullScreenAdTest, AFailedLoadCompletesWithFalseAndTheNetworksCodeAndMessage) {
  observe();
  auto load = startTask(ad->load());
  bridge.deliver(tags.onFailedToLoad(), R"({"code":3,"message":"No fill"})");
  EXPECT_EQ(load->value, false);
  // A failure gives the load result alone, with no loaded event.
  EXPECT_EQ(events, std::vector<std::string>{"result ad_mob false 3 No fill"});
}

TEST_F(DefaultFullScreenAdTest, StrayLoadOutcomesAreLoggedAndOnlyALoadedEventReachesObservers) {
  observe();
  // No load is pending, so observers hear that the ad is loaded but get no load result. The stray
  // failure does not reach them at all. Both leave an error in the log.
  bridge.deliver(tags.onLoaded(), "");
  bridge.deliver(tags.onFailedToLoad(), R"({"code":3,"message":"No fill"})");
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  EXPECT_EQ(log.count("this ad is expected to be loading", LogLevel::Error), 2u);
}

TEST_F(DefaultFullScreenAdTest, AnUnreadableFailurePayloadStillEndsThePendingOperationOnce) {
  observe();
  // The payloads are broken JSON, a code that is text, a message that is a number, a code of 2^32
  // that does not fit 32 bits, an array in place of an object, and no text. Each must still end
  // the wait, with code -1 and a fixed message, or the caller would hang.
  for (const std::string payload : {"{oops", R"({"code":"3","message":"x"})", R"({"code":3,"message":1})",
                                    R"({"code":4294967296,"message":"x"})", "[]", ""}) {
    auto load = startTask(ad->load());
    bridge.deliver(tags.onFailedToLoad(), payload);
    EXPECT_EQ(load->value, false) << payload;
    EXPECT_EQ(events.back(), "result ad_mob false -1 malformed host message") << payload;

    // This class does not ask for a loaded ad before a show, so the show can start straight after
    // a failed load.
    auto show = startTask(ad->show());
    bridge.deliver(tags.onFailedToShow(), payload);
    EXPECT_EQ(show->value, AdResult::Failed) << payload;
  }
  // One error for each of the six payloads, counted under the load tag alone.
  EXPECT_EQ(log.count("malformed host message under tag " + tags.onFailedToLoad(), LogLevel::Error), 6u);
}

TEST_F(DefaultFullScreenAdTest, CloseMessagesAreReadByTheAdsResultParser) {
  struct Case {
    DefaultFullScreenAd::ResultParser parser;
    std::string close;
    AdResult result;
  };
  // rewardedByText grants the reward for exactly "true": other case, a leading space or empty text
  // counts as closed without it. anyCompleted never looks at the text.
  const std::vector<Case> cases{
      {&HostDrivenAd::rewardedByText, "true", AdResult::Completed},
      {&HostDrivenAd::rewardedByText, "false", AdResult::ClosedWithoutReward},
      {&HostDrivenAd::rewardedByText, "", AdResult::ClosedWithoutReward},
      {&HostDrivenAd::rewardedByText, "TRUE", AdResult::ClosedWithoutReward},
      {&HostDrivenAd::rewardedByText, " true", AdResult::ClosedWithoutReward},
      {&HostDrivenAd::anyCompleted, "", AdResult::Completed},
      {&HostDrivenAd::anyCompleted, "false", AdResult::Completed},
  };
  for (const auto& c : cases) {
    // Frees the tags first, since the next ad registers under the same id.
    ad->destroy();
    ad = make(c.parser);
    auto show = startTask(ad->show());
    ASSERT_EQ(bridge.sent(tags.show()).size(), 1u);
    // Emptied in each row so that the count of one show message above holds for the next row too.
    bridge.clearTranscript();
    bridge.deliver(tags.onClosed(), c.close);
    EXPECT_EQ(show->value, c.result) << '"' << c.close << '"';
  }
}

TEST_F(DefaultFullScreenAdTest, AShowFailureEndsThePendingShowWithFailedWhateverTheCode) {
  auto show = startTask(ad->show());
  bridge.deliver(tags.onFailedToShow(), R"({"code":1,"message":"x"})");
  EXPECT_EQ(show->value, AdResult::Failed);

  // No show pending: logged, nothing else.
  bridge.deliver(tags.onClosed(), "true");
  bridge.deliver(tags.onFailedToShow(), R"({"code":1,"message":"x"})");
  EXPECT_EQ(log.count("this ad is expected to be displaying", LogLevel::Error), 2u);
}

TEST_F(DefaultFullScreenAdTest, AsksTheHostWhetherItIsLoadedAndCountsOnlyTheExactTrue) {
  // The host is asked again on each call, so one ad can serve all the replies. A trailing space or
  // a capital letter already counts as not loaded.
  for (const auto& [reply, loaded] : std::vector<std::pair<std::string, bool>>{
           {"true", true}, {"True", false}, {"1", false}, {"", false}, {"true ", false}}) {
    bridge.reply(tags.isLoaded(), reply);
    EXPECT_EQ(ad->isLoaded(), loaded) << '"' << reply << '"';
  }
}

TEST_F(DefaultFullScreenAdTest, AHostAnsweringInsideTheLoadCallIsHandled) {
  // The loaded event arrives while load() is still sending its message, before the caller waits.
  // It must count as the answer, because no later event would end the load.
  bridge.respondWith([&](const std::string& tag, const std::string&) -> std::optional<std::string> {
    if (tag == tags.load()) {
      bridge.deliver(tags.onLoaded(), "");
    }
    return std::nullopt;
  });
  // Repeating it shows that an answer given this early leaves no state that upsets the next load.
  for (int i = 0; i < 3; ++i) {
    auto load = startTask(ad->load());
    ASSERT_TRUE(load->done);
    EXPECT_EQ(load->value, true);
  }
}

TEST_F(DefaultFullScreenAdTest, ClicksReachTheObserversAtAnyTime) {
  observe();
  // Neither a load nor a show is pending, and the click still passes.
  bridge.deliver(tags.onClicked(), "");
  EXPECT_EQ(events, std::vector<std::string>{"clicked"});
}

TEST_F(DefaultFullScreenAdTest, DestroyStopsListeningInOrderAndRunsTheDestroyer) {
  // These are the five events the ad binds on construction. The show failure and the close are the
  // two that a banner does not have.
  const std::vector<std::string> handlers{tags.onLoaded(), tags.onFailedToLoad(), tags.onFailedToShow(),
                                          tags.onClicked(), tags.onClosed()};
  for (const auto& tag : handlers) {
    EXPECT_TRUE(bridge.hasHandler(tag)) << tag;
  }
  ad->destroy();
  EXPECT_EQ(destroyed, 1);
  // Not one handler may remain, because a bound handler would still call into this ad.
  EXPECT_TRUE(bridge.handlerTags().empty());
  // A second destroy fails on the first tag, as the message bridge reports it.
  EXPECT_THROW(ad->destroy(), std::runtime_error);
  ad = make(&HostDrivenAd::anyCompleted);
}

TEST_F(DefaultFullScreenAdTest, AnAdDroppedWithoutDestroyLeavesNoHandlerBound) {
  // Drops the last reference. The destructor unbinds the handlers but does not run the destroyer,
  // so destroyed stays 0.
  ad.reset();  // destroy() never called
  EXPECT_TRUE(bridge.handlerTags().empty());
  EXPECT_EQ(destroyed, 0);  // the host is not told
  // Without the deregistration this would run the freed ad's handler (which logs through it).
  bridge.deliver(tags.onClosed(), "true");
  // This error comes from the bridge's own log, not from the logger given to the ad.
  EXPECT_EQ(bridge.log().count("tag " + tags.onClosed() + " doesn't exist!", LogLevel::Error), 1u);
}

TEST_F(DefaultFullScreenAdTest, AnAdThatCannotRegisterEveryHandlerLeavesNoneOfItsOwnBehind) {
  // Another handler already holds the fourth tag of "R9".
  const MessageHelper taken(Prefix, "R9");
  bridge.registerHandler([](const std::string&) {}, taken.onClicked());
  // The first three tags are bound when the fourth throws. C++ does not run the destructor of an
  // object whose constructor failed, so the handlers already bound have to be undone on the way
  // out.
  EXPECT_THROW(std::make_shared<DefaultFullScreenAd>(
                   Prefix, bridge, logger, displayer, [] {}, &HostDrivenAd::anyCompleted, "ad_mob", "R9"),
               std::runtime_error);
  for (const auto& tag : {taken.onLoaded(), taken.onFailedToLoad(), taken.onFailedToShow(), taken.onClosed()}) {
    // This covers the three tags bound before the failure and the one that was never reached.
    EXPECT_FALSE(bridge.hasHandler(tag)) << tag;
  }
  // The other handler and the fixture's ad are untouched.
  EXPECT_TRUE(bridge.hasHandler(taken.onClicked()));
  EXPECT_TRUE(bridge.hasHandler(tags.onClicked()));
  bridge.deregisterHandler(taken.onClicked());
}

TEST_F(DefaultFullScreenAdTest, HostAndConfigurationTextIsLoggedVerbatim) {
  // The id holds printf directives. Used as a format string, it would make the logger read
  // arguments that do not exist, and %n would write to memory.
  auto odd = std::make_shared<DefaultFullScreenAd>(
      Prefix, bridge, logger, displayer, [] {}, &HostDrivenAd::anyCompleted, "ad_mob", "%s%n%d");
  auto load = startTask(odd->load());
  // The id is part of the tag, so the event has to be addressed with the same odd text.
  bridge.deliver(MessageHelper(Prefix, "%s%n%d").onFailedToLoad(), R"({"code":3,"message":"%s%n"})");
  EXPECT_EQ(load->value, false);
  // Both the id and the host's message must appear character for character.
  EXPECT_GE(log.count("id = %s%n%d loading = true message = %s%n", LogLevel::Debug), 1u);
  odd->destroy();
}

TEST(MessageHelperTest, EveryTagIsPrefixSuffixAndId) {
  const MessageHelper tags("AdMobInterstitialAd", "ca-app/1_2");
  // Listed in the same order as suffixes().names(), since the loop pairs the two by index.
  const std::vector<std::string> built{
      tags.isLoaded(),    tags.load(),           tags.onLoaded(),         tags.onFailedToLoad(),
      tags.show(),        tags.onFailedToShow(), tags.onClicked(),        tags.onClosed(),
      tags.getPosition(), tags.setPosition(),    tags.getSize(),          tags.setSize(),
      tags.isVisible(),   tags.setVisible(),     tags.createInternalAd(), tags.destroyInternalAd()};
  const auto& suffixes = MessageHelper::suffixes().names();
  // A suffix added without a line in the list above fails here, before the loop could read past
  // either end.
  ASSERT_EQ(built.size(), suffixes.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i], "AdMobInterstitialAd" + suffixes[i] + "ca-app/1_2");
  }
  // An empty id is allowed and leaves the tag ending in the underscore.
  EXPECT_EQ(MessageHelper("P", "").load(), "P_load_");
}

}  // namespace
}  // namespace zo::ads
