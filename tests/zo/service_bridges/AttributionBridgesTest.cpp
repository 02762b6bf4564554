/*
 * Checks the exact text that the Adjust and AppsFlyer bridges hand to the host, using a fake
 * plugin manager whose message bridge records each message by tag. Calls with several values go
 * out as compact JSON with sorted keys, while single tokens, event names and flags go out as bare
 * text. Getters either return the host's reply at once or, for the advertising identifier, finish
 * as a task when the test answers.
 */
#include <support/FakePluginManager.hpp>
#include <support/TaskProbe.hpp>

#include <zo/adjust/BridgeTraits.hpp>
#include <zo/apps_flyer/BridgeTraits.hpp>
#include <zo/core/PluginManager.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using zo::core::PluginManager;

class AttributionBridgesTest : public ::testing::Test {
 protected:
  zo::testing::FakePluginManager plugins_;
  zo::testing::FakeMessageBridge& host() { return plugins_.bridge; }
};

TEST_F(AttributionBridgesTest, AdjustSendsItsSettingsAsJsonAndItsTokensRaw) {
  auto adjust = PluginManager::createPlugin<zo::adjust::IBridge>();
  adjust->initialize({"app-token-000", 1, 3, true});
  EXPECT_EQ(host().lastMessage("AdjustBridgeInitialize"),
            R"({"environment":1,"eventBufferingEnabled":true,"logLevel":3,"token":"app-token-000"})");
  // Tokens with JSON's own characters pass unchanged.
  adjust->setPushToken(R"(push"{token}\)");
  EXPECT_EQ(host().lastMessage("AdjustBridgeSetPushToken"), R"(push"{token}\)");
  adjust->trackEvent(" ev,1 ");
  EXPECT_EQ(host().lastMessage("AdjustBridgeTrackEvent"), " ev,1 ");
  adjust->setEnabled(false);
  EXPECT_EQ(host().lastMessage("AdjustBridgeSetEnabled"), "false");
  // No reply was set up for this tag, so the getter gives empty text rather than failing.
  EXPECT_EQ(adjust->getDeviceIdentifier(), "");

  auto id = zo::testing::startTask(adjust->getAdvertisingIdentifier());
  // The task waits until this answer arrives; the blanks around the identifier must survive, as
  // replies aren't trimmed.
  host().answerOldest("AdjustBridgeGetAdvertisingIdentifier", " 38400000-8cf0 ");
  EXPECT_EQ(id->get(), " 38400000-8cf0 ");
  EXPECT_EQ(host().lastMessage("AdjustBridgeGetAdvertisingIdentifier"), "");
}

TEST_F(AttributionBridgesTest, AppsFlyerAlwaysSendsBothIdsAndAnObjectOfValues) {
  auto appsFlyer = PluginManager::createPlugin<zo::apps_flyer::IBridge>();
  // An empty iOS id is still sent as a member, not left out.
  appsFlyer->initialize("dev-key-000", "");
  EXPECT_EQ(host().lastMessage("AppsFlyerBridgeInitialize"), R"({"devKey":"dev-key-000","iosAppId":""})");
  appsFlyer->trackEvent("level_up", {});
  EXPECT_EQ(host().lastMessage("AppsFlyerBridgeTrackEvent"), R"({"name":"level_up","values":{}})");
  appsFlyer->trackEvent("purchase", {{"revenue", "1.99"}, {"currency", "EUR"}});
  EXPECT_EQ(host().lastMessage("AppsFlyerBridgeTrackEvent"),
            R"({"name":"purchase","values":{"currency":"EUR","revenue":"1.99"}})");
  appsFlyer->setStopTracking(true);
  EXPECT_EQ(host().lastMessage("AppsFlyerBridgeSetStopTracking"), "true");
  appsFlyer->setDebugEnabled(false);
  EXPECT_EQ(host().lastMessage("AppsFlyerBridgeSetDebugEnabled"), "false");
  EXPECT_EQ(appsFlyer->getDeviceId(), "");
  // The byte FF is never valid in UTF-8, so the JSON library throws while writing the text, before
  // anything reaches the host. The count below stays at the two earlier events.
  EXPECT_THROW(appsFlyer->trackEvent("bad\xff", {}), nlohmann::json::exception);
  EXPECT_TRUE(host().sent("AppsFlyerBridgeTrackEvent").size() == 2u);  // nothing sent for it
}

}  // namespace
