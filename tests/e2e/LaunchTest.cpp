// A fresh launch of the game against the Java host, through pairo: the host traffic in order,
// the settings file after the first frame, the loading screen, then the play screen after 3 s on
// a first launch and the main menu on the second.

#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::freshFolder;
using e2e::readFile;
using e2e::readTranscript;
using e2e::runPairo;

// The entries of the transcript that the launch's order is about, as "<tag> <detail>": the JNI
// calls, the analytics, game-services and notification messages, the analytics answer, each ad
// network's initialise request, and the connection test and version name of the play screen.
std::vector<std::string> launchTraffic(const std::vector<nlohmann::json>& entries) {
  std::vector<std::string> traffic;
  auto starts = [](const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; };
  for (const auto& entry : entries) {
    const std::string tag = entry.value("tag", "");
    const std::string dir = entry.value("dir", "");
    const std::string message = entry.value("message", "");
    const std::string kind = entry.value("kind", "");
    if (dir == "jni" && kind == "zo_staticSetActivity") {
      traffic.push_back(kind);
    } else if (dir == "jni" && (kind == "zo_staticInitializePlugins" || kind == "zo_staticAddPlugin")) {
      traffic.push_back(kind + " " + message);
    } else if (dir == "n2h" && (starts(tag, "FirebaseAnalyticsBridgeInitialize") || starts(tag, "Notification") ||
                                starts(tag, "PlayBridge"))) {
      traffic.push_back(tag + " " + message);
    } else if (dir == "n2h" && tag.size() > 16 && tag.compare(tag.size() - 16, 16, "BridgeInitialize") == 0) {
      traffic.push_back(tag);  // a network's start (its message holds the network's masked key)
    } else if (dir == "n2h" && (tag == "Platform_testConnection" || tag == "Platform_getVersionName")) {
      traffic.push_back(tag);
    } else if (dir == "h2n" && tag == "FirebaseAnalyticsBridgeInitialize0") {
      traffic.push_back("answer " + tag + " " + message);
    }
  }
  return traffic;
}

// A fresh launch's traffic: the activity, the handshake, the analytics plugin and its initialise,
// the game services (no sign-in on a first launch), the notifications; after the analytics answer
// the networks of the package's ad configuration, each started in its order; with the play screen
// at 3 s the connection test and the rate bookkeeping's version name.
const std::vector<std::string> kFreshLaunch = {
    "zo_staticSetActivity",
    "zo_staticInitializePlugins 2.10.3",
    "zo_staticAddPlugin FirebaseAnalytics",
    R"(FirebaseAnalyticsBridgeInitialize {"callback_tag":"FirebaseAnalyticsBridgeInitialize0","message":""})",
    "zo_staticAddPlugin Play",
    "zo_staticAddPlugin Notification",
    "NotificationBridgeClearAll ",
    R"(NotificationBridgeUnschedule {"tag":1})",
    "answer FirebaseAnalyticsBridgeInitialize0 true",
    "zo_staticAddPlugin AdMob",
    "AdMobBridgeInitialize",
    "zo_staticAddPlugin FacebookAds",
    "FacebookAdsBridgeInitialize",
    "zo_staticAddPlugin IronSource",
    "IronSourceBridgeInitialize",
    "zo_staticAddPlugin UnityAds",
    "UnityAdsBridgeInitialize",
    "zo_staticAddPlugin Vungle",
    "VungleBridgeInitialize",
    "zo_staticAddPlugin AppLovin",
    "AppLovinBridgeInitialize",
    "Platform_testConnection",
    "Platform_getVersionName",
};
// What the launch sends before its first frame ends.
constexpr std::size_t kBeforeTheFirstFrame = 8;

TEST(LaunchTest, AFirstLaunchTalksToTheHostInOrderAndWritesItsSettingsAfterTheFirstFrame) {
  const auto writable = freshFolder("first-frame");
  const auto transcript = writable / "transcript.jsonl";
  const auto run = runPairo(
      {"--writable", writable.string(), "--seed", "1", "--max-seconds", "0.016", "--transcript", transcript.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(readFile(writable / "vandrel_game_data.json"), R"({"12":"1","2":"0","3":"0","4":"en"})");
  const auto traffic = launchTraffic(readTranscript(transcript));
  ASSERT_GE(traffic.size(), kBeforeTheFirstFrame) << run.out;
  EXPECT_EQ(std::vector<std::string>(traffic.begin(), traffic.begin() + kBeforeTheFirstFrame),
            std::vector<std::string>(kFreshLaunch.begin(), kFreshLaunch.begin() + kBeforeTheFirstFrame));
  EXPECT_EQ(run.linesStartingWith("screen: ").front(), "screen: LoadingScene");
}

TEST(LaunchTest, TheLoadingScreenLeadsToPlayOnTheFirstLaunchAndToTheMenuOnTheSecond) {
  const auto writable = freshFolder("two-launches");
  const auto transcript = writable / "transcript.jsonl";
  const auto first = runPairo(
      {"--writable", writable.string(), "--seed", "2", "--max-seconds", "4", "--transcript", transcript.string()});
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_EQ(first.linesStartingWith("screen: "),
            (std::vector<std::string>{"screen: LoadingScene", "screen: GameScene"}));
  const double play = first.timeOf("screen: GameScene");
  EXPECT_GE(play, 3.0);
  EXPECT_LT(play, 3.5);
  // The whole launch in order, up to the play screen's first messages.
  auto traffic = launchTraffic(readTranscript(transcript));
  ASSERT_GE(traffic.size(), kFreshLaunch.size());
  traffic.resize(kFreshLaunch.size());
  EXPECT_EQ(traffic, kFreshLaunch);
  // The play screen's analytics, now that analytics is active.
  EXPECT_EQ(first.linesStartingWith("analytics: "),
            (std::vector<std::string>{"analytics: track_play result=play_start session=1", "analytics: track_open"}));

  const auto second = runPairo({"--writable", writable.string(), "--seed", "3", "--max-seconds", "4"});
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(second.linesStartingWith("screen: "),
            (std::vector<std::string>{"screen: LoadingScene", "screen: MainScene"}));
  const auto settings = nlohmann::json::parse(readFile(writable / "vandrel_game_data.json"), nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("12", ""), "2");
  EXPECT_EQ(settings.value("2", ""), "0");
}

}  // namespace
