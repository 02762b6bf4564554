/*
 * Drives the analytics code at three levels: the manager that sends messages to the host, the
 * screen manager that wraps a stack and reports its top, and the helpers that turn event records
 * into parameter maps. The first level runs over the fixture's scripted host, whose answers are
 * released by hand, so a test decides what happens before and after an answer. The other two use a
 * recording analytics object whose lists are cleared so that a comparison covers only what came
 * later. The helpers find the manager and the current screen through the service locator, so both
 * are provided there before an event is sent.
 */
#include "ServicesFixture.hpp"
#include "game/support/RecordingAnalytics.hpp"

#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "data/GameData.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using servicestest::ServicesFixture;
using Parameters = AnalyticsManager::Parameters;
using gametest::RecordingAnalytics;

class AnalyticsTest : public ServicesFixture {};

TEST_F(AnalyticsTest, ReportsAreDroppedUntilTheHostAnswersTrueAndThenSentExactly) {
  auto analytics = std::make_shared<FirebaseAnalyticsManager>();
  zo::core::noAwait(analytics->initialize());
  // The repeated call must not register the plugin again: the check below expects a single
  // addPlugin for both calls.
  zo::core::noAwait(analytics->initialize());
  EXPECT_EQ(plugins_->host.arguments("addPlugin"), std::vector<std::string>{"FirebaseAnalytics"});
  // Both reports are made while the answer is outstanding. They are dropped rather than queued, so
  // nothing is sent for them once "true" arrives.
  analytics->trackScreen("early");
  analytics->trackEvent({{"action", std::string("track_open")}});
  ASSERT_TRUE(host().answerOldest("FirebaseAnalyticsBridgeInitialize", "true"));
  EXPECT_TRUE(host().sent("FirebaseAnalyticsBridgeTrackScreen").empty());
  EXPECT_TRUE(host().sent("FirebaseAnalyticsBridgeLogEvent").empty());

  analytics->trackEvent({{"action", std::string("track_tap")}, {"button_name", std::string("btnHint")}});
  // The "action" entry becomes the event's name and leaves the parameters, so of the two entries
  // passed in only button_name remains there.
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeLogEvent"),
            R"({"name":"track_tap","parameters":{"button_name":"btnHint"}})");
  // A conversion travels in the same LogEvent message as an event, with an empty parameters object
  // rather than none.
  analytics->trackConversion(track::Conversion::ClickedAd);
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeLogEvent"),
            R"({"name":"conversion_clicked_ad","parameters":{}})");
  analytics->trackScreen("game_scene");
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeTrackScreen"), "game_scene");

  // An event without a text "action" is logged and dropped.
  analytics->trackEvent({{"button_name", std::string("x")}});
  // Here the key exists but holds a long, so the type is checked as well as the presence. The two
  // messages counted below are the tap and the conversion from above.
  analytics->trackEvent({{"action", 3L}});
  EXPECT_EQ(host().sent("FirebaseAnalyticsBridgeLogEvent").size(), 2u);
  EXPECT_EQ(engine::LogCapture::count("without a text \"action\""), 2u);
}

TEST_F(AnalyticsTest, AFalseAnswerSilencesTheServiceForGood) {
  auto analytics = std::make_shared<FirebaseAnalyticsManager>();
  zo::core::noAwait(analytics->initialize());
  host().answerOldest("FirebaseAnalyticsBridgeInitialize", "false");
  analytics->trackScreen("home_scene");
  analytics->setUserProperty("k", "v");
  // The refusal is final: asking again leaves no new question pending at the host.
  zo::core::noAwait(analytics->initialize());
  EXPECT_TRUE(host().pending().empty());
  EXPECT_TRUE(host().sent("FirebaseAnalyticsBridgeTrackScreen").empty());
  EXPECT_TRUE(host().sent("FirebaseAnalyticsBridgeSetUserProperty").empty());
}

TEST_F(AnalyticsTest, ScreenNamesFollowTheStackAndItsTopIsReported) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  auto inner = std::make_shared<StackScreenManager>();
  AnalyticsScreenManager screens(analytics, inner);
  // Names pushed before initialize() do not survive it: the stack then holds only "Transition".
  // The recorded reports are cleared as well, so the list compared below starts at home_scene.
  screens.pushScreen("early");
  screens.pushScreen("early2");
  zo::core::noAwait(screens.initialize());
  EXPECT_EQ(inner->getScreens(), std::vector<std::string>{"Transition"});
  EXPECT_EQ(screens.getCurrentScreen(), "Transition");
  analytics->screens.clear();

  screens.pushScreen("home_scene");
  screens.pushScreen("pause_dialog");
  // A name already on top is pushed as a second entry, not merged. Three pushes report home_scene,
  // pause_dialog, pause_dialog; the three pops then uncover and report pause_dialog, home_scene,
  // Transition.
  screens.pushScreen("pause_dialog");
  screens.popScreen();
  screens.popScreen();
  screens.popScreen();
  EXPECT_EQ(analytics->screens, (std::vector<std::string>{"home_scene", "pause_dialog", "pause_dialog", "pause_dialog",
                                                          "home_scene", "Transition"}));

  {
    // The tracker is popped by hand and then destroyed at the end of the block. Its screen must
    // come off only once, otherwise "Transition" would be gone too.
    auto tracker = screens.createTracker("win_dialog");
    tracker->pop();
  }
  EXPECT_EQ(inner->getScreens(), std::vector<std::string>{"Transition"});

  // Popping past the bottom leaves the stack alone and reports the empty name once.
  screens.popScreen();
  screens.popScreen();
  EXPECT_TRUE(inner->getScreens().empty());
  EXPECT_EQ(screens.getCurrentScreen(), "");
  // The matched text contains a source line number, so moving that log statement changes what has
  // to be searched for here.
  EXPECT_GE(engine::LogCapture::count("getCurrentScreen line:44"), 1u);
}

TEST_F(AnalyticsTest, EveryEventRecordBecomesItsExactParameterMap) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  auto screens = std::make_shared<StackScreenManager>();
  zo::core::ServiceLocator::impl_.provide<AnalyticsManager>(analytics);
  zo::core::ServiceLocator::impl_.provide<ScreenManager>(screens);
  screens->pushScreen("game_scene");
  // The level reaches each map as the text "7" under "level", and the screen pushed above appears
  // under "category".
  GameData::getInstance()->setLevel(7);

  using Map = std::map<std::string, std::string>;
  // The call sits in a closure so that it runs in the loop, after the recorded events were
  // cleared, and not while the table is being built.
  struct Case {
    std::function<void()> send;
    Map expected;  // beyond "category" and "level"
  };
  const std::vector<Case> cases = {
      {[] { AnalyticsUtils::trackEvent(OpenEvent{}); }, {{"action", "track_open"}}},
      {[] { AnalyticsUtils::trackEvent(ClickEvent{"btnHint"}); },
       {{"action", "track_tap"}, {"button_name", "btnHint"}}},
      {[] {
         AnalyticsUtils::trackEvent(PlayEvent{"play_start", 3});
       },
       {{"action", "track_play"}, {"result", "play_start"}, {"session", "3"}}},
      {[] { AnalyticsUtils::trackEvent(PlayTimeEvent{42}); }, {{"action", "track_playing_time"}, {"time", "42"}}},
      {[] { AnalyticsUtils::trackEvent(RatingEvent{"five_star"}); },
       {{"action", "track_rating"}, {"result", "five_star"}}},
      {[] { AnalyticsUtils::trackEvent(WatchEvent{"watch_done"}); },
       {{"action", "track_watch"}, {"result", "watch_done"}}},
      {[] { AnalyticsUtils::trackEvent(ShowEvent{"watch_done"}); },
       {{"action", "track_show_interstitial"}, {"result", "watch_done"}}},
      {[] {
         AnalyticsUtils::trackEvent(RewardEvent{"reward_done", "gem-currency-id", 10});
       },
       {{"action", "track_reward"}, {"result", "reward_done"}, {"reward_name", "gem-currency-id"}, {"value", "10"}}},
      {[] {
         AnalyticsUtils::trackEvent(ItemSinkEvent{"sink_hint", "hint-item-id", 1});
       },
       {{"action", "track_item"},
        {"result", "buy_item_done"},
        {"sink_type", "sink_hint"},
        {"iap_name", "hint-item-id"},
        {"value", "1"}}},
      {[] {
         // Sinks and sources of items share the action and the result; only the key sink_type or
         // source_type tells them apart.
         AnalyticsUtils::trackEvent(ItemSourceEvent{"source_hint", "hint-item-id", 1});
       },
       {{"action", "track_item"},
        {"result", "buy_item_done"},
        {"source_type", "source_hint"},
        {"iap_name", "hint-item-id"},
        {"value", "1"}}},
      {[] {
         AnalyticsUtils::trackEvent(HardCurrencySinkEvent{"sink_gem", "gem-currency-id", 5});
       },
       {{"action", "track_iap"},
        {"result", "buy_iap_done"},
        {"sink_type", "sink_gem"},
        {"iap_name", "gem-currency-id"},
        {"value", "5"}}},
      {[] {
         // A negative amount keeps its sign in the text: -2 becomes "-2".
         AnalyticsUtils::trackEvent(SoftCurrencySinkEvent{"sink_x", "x", -2});
       },
       {{"action", "track_soft_currency"},
        {"result", "buy_soft_currency_done"},
        {"sink_type", "sink_x"},
        {"iap_name", "x"},
        {"value", "-2"}}},
      {[] {
         // This record has no amount, and the map must then have no "value" key at all. Whole maps
         // are compared, so an extra key fails the case.
         AnalyticsUtils::trackEvent(SoftCurrencySinkErrorEvent{"sink_x", "x"});
       },
       {{"action", "track_soft_currency"},
        {"result", "buy_soft_currency_error"},
        {"sink_type", "sink_x"},
        {"iap_name", "x"}}},
      {[] { AnalyticsUtils::trackEvent(ErrorEvent{"oops"}); }, {{"action", "track_error"}, {"result", "oops"}}},
      {[] {
         // The action is not fixed for this record: its first field supplies it.
         AnalyticsUtils::trackEvent(CommonEvent{"custom_action", "label", 9});
       },
       {{"action", "custom_action"}, {"label", "label"}, {"value", "9"}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    analytics->events.clear();
    cases[i].send();
    // An assertion that stops the test, because events[0] is read next and would be out of range
    // on an empty list.
    ASSERT_EQ(analytics->events.size(), 1u) << i;
    Map actual;
    for (const auto& [key, value] : analytics->events[0]) {
      ASSERT_TRUE(std::holds_alternative<std::string>(value)) << i << " " << key;  // every value is text
      actual[key] = std::get<std::string>(value);
    }
    Map expected = cases[i].expected;
    expected["category"] = "game_scene";
    expected["level"] = "7";
    EXPECT_EQ(actual, expected) << i;
  }
}

}  // namespace
