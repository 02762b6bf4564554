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

// The entries of the transcript that the launch's order is about, as "<tag> <detail>".
std::vector<std::string> launchTraffic(const std::vector<nlohmann::json>& entries) {
  std::vector<std::string> traffic;
  for (const auto& entry : entries) {
    const std::string tag = entry.value("tag", "");
    const std::string dir = entry.value("dir", "");
    const std::string message = entry.value("message", "");
    const std::string kind = entry.value("kind", "");
    if (dir == "jni" && kind == "zo_staticSetActivity") {
      traffic.push_back(kind);
    } else if (dir == "jni" && (kind == "zo_staticInitializePlugins" || kind == "zo_staticAddPlugin")) {
      traffic.push_back(kind + " " + message);
    } else if (dir == "n2h" && (tag.rfind("FirebaseAnalyticsBridgeInitialize", 0) == 0 || tag.rfind("Notification", 0) == 0 ||
                                tag.rfind("PlayBridge", 0) == 0)) {
      traffic.push_back(tag + " " + message);
    }
  }
  return traffic;
}

TEST(LaunchTest, AFirstLaunchTalksToTheHostInOrderAndWritesItsSettingsAfterTheFirstFrame) {
  const auto writable = freshFolder("first-frame");
  const auto transcript = writable / "transcript.jsonl";
  const auto run = runPairo({"--writable", writable.string(), "--seed", "1", "--max-seconds", "0.016",
                             "--transcript", transcript.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(readFile(writable / "vandrel_game_data.json"), R"({"12":"1","2":"0","3":"0","4":"en"})");
  const auto traffic = launchTraffic(readTranscript(transcript));
  const std::vector<std::string> expected = {
      "zo_staticSetActivity",
      "zo_staticInitializePlugins 2.10.3",
      "zo_staticAddPlugin FirebaseAnalytics",
      R"(FirebaseAnalyticsBridgeInitialize {"callback_tag":"FirebaseAnalyticsBridgeInitialize0","message":""})",
      "zo_staticAddPlugin Play",
      "zo_staticAddPlugin Notification",
      "NotificationBridgeClearAll ",
      R"(NotificationBridgeUnschedule {"tag":1})",
  };
  ASSERT_GE(traffic.size(), expected.size()) << run.out;
  EXPECT_EQ(std::vector<std::string>(traffic.begin(), traffic.begin() + expected.size()), expected);
  EXPECT_EQ(run.linesStartingWith("screen: ").front(), "screen: LoadingScene");
}

TEST(LaunchTest, TheLoadingScreenLeadsToPlayOnTheFirstLaunchAndToTheMenuOnTheSecond) {
  const auto writable = freshFolder("two-launches");
  const auto transcript = writable / "transcript.jsonl";
  const auto first = runPairo({"--writable", writable.string(), "--seed", "2", "--max-seconds", "4",
                               "--transcript", transcript.string()});
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_EQ(first.linesStartingWith("screen: "), (std::vector<std::string>{"screen: LoadingScene", "screen: GameScene"}));
  const double play = first.timeOf("screen: GameScene");
  EXPECT_GE(play, 3.0);
  EXPECT_LT(play, 3.5);
  // After the analytics answer, the ad networks of the configuration; with the play screen the
  // connection test and the rate bookkeeping's version.
  const auto entries = readTranscript(transcript);
  long long analyticsAnswer = -1, firstNetwork = -1, connection = -1, version = -1;
  for (const auto& entry : entries) {
    const std::string tag = entry.value("tag", "");
    const long long seq = entry.value("seq", 0LL);
    if (tag == "FirebaseAnalyticsBridgeInitialize0" && analyticsAnswer < 0) analyticsAnswer = seq;
    if (entry.value("dir", "") == "jni" && entry.value("kind", "") == "zo_staticAddPlugin" &&
        entry.value("message", "") != "FirebaseAnalytics" &&
        entry.value("message", "") != "Play" && entry.value("message", "") != "Notification" && firstNetwork < 0) {
      firstNetwork = seq;
    }
    if (tag == "Platform_testConnection" && connection < 0) connection = seq;
    if (tag == "Platform_getVersionName" && version < 0) version = seq;
  }
  EXPECT_GT(analyticsAnswer, 0);
  EXPECT_GT(firstNetwork, analyticsAnswer) << "the ads are configured after the analytics answer";
  EXPECT_GT(connection, 0);
  EXPECT_GT(version, 0);

  const auto second = runPairo({"--writable", writable.string(), "--seed", "3", "--max-seconds", "4"});
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(second.linesStartingWith("screen: "), (std::vector<std::string>{"screen: LoadingScene", "screen: MainScene"}));
  const auto settings = nlohmann::json::parse(readFile(writable / "vandrel_game_data.json"), nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("12", ""), "2");
  EXPECT_EQ(settings.value("2", ""), "0");
}

}  // namespace
