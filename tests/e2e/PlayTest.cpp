// The game played through pairo: three levels by the automatic player from a first launch, with
// its readable lines, and a scripted session (a level lost three times, the first two continued
// by a rewarded video) whose checks pass.

#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using e2e::freshFolder;
using e2e::readTranscript;
using e2e::runPairo;

std::size_t count(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(PlayTest, TheAutomaticPlayerPlaysThreeLevelsFromAFirstLaunch) {
  const auto writable = freshFolder("three-levels");
  const auto run = runPairo({"--writable", writable.string(), "--seed", "7", "--levels", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const auto lines = run.lines();
  EXPECT_EQ(run.linesStartingWith("level won: ").size(), 3u) << run.out;
  EXPECT_EQ(run.linesStartingWith("level won: level 1").size(), 1u);
  EXPECT_EQ(run.linesStartingWith("screen: ").front(), "screen: LoadingScene");
  EXPECT_GE(count(lines, "] screen: BoosterScene"), 2u) << "levels 2 and 3 start from the booster screen";
  EXPECT_GE(count(lines, "] dialog shown: LevelCompleteDialog"), 2u);
  EXPECT_GE(count(lines, "] ad requested: "), 2u) << "an interstitial after each won level";
  EXPECT_GE(count(lines, "] analytics: track_play result=play_win"), 3u);
  EXPECT_GE(count(lines, "] file written: gamedata.json"), 1u);
  EXPECT_EQ(count(lines, "summary: "), 1u);
}

TEST(PlayTest, AScriptedSessionOfThreeTimeOutsPassesItsChecks) {
  const auto writable = freshFolder("script");
  const auto transcript = writable / "transcript.jsonl";
  const auto run =
      runPairo({"--writable", writable.string(), "--seed", "3", "--script",
                std::string(ZO_E2E_DIR) + "/scripts/lose-three-times.pairo", "--transcript", transcript.string()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(count(run.lines(), "CHECK FAILED"), 0u) << run.out;
  // Two rewarded videos shown; the reminder scheduled in the background and withdrawn in the
  // foreground, then scheduled again as the run quits (quitting goes through the background).
  int rewarded = 0;
  std::vector<std::string> notifications;
  for (const auto& entry : readTranscript(transcript)) {
    const std::string tag = entry.value("tag", "");
    if (entry.value("dir", "") != "n2h") continue;
    if (tag.find("RewardedAd_show_") != std::string::npos || tag.find("ShowRewardedAd") != std::string::npos)
      ++rewarded;
    if (tag.rfind("NotificationBridge", 0) == 0) notifications.push_back(tag.substr(18));
  }
  EXPECT_EQ(rewarded, 2);
  EXPECT_EQ(notifications,
            (std::vector<std::string>{"ClearAll", "Unschedule", "Schedule", "ClearAll", "Unschedule", "Schedule"}));
}

}  // namespace
