// pairo --levels 50 killed with SIGKILL at random moments, each run going on from the files the
// last one left. The moments are frames drawn from a seeded engine (pairo kills itself after
// that frame, whatever its writer thread is doing then), so a run of the test is reproducible.
// ZO_KILL_RUNS sets the number of kills (default 10; the full count is 200).

#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>

namespace {

using e2e::freshFolder;
using e2e::readFile;
using e2e::runPairo;

constexpr const char* kFiles[] = {"vandrel_game_data.json", "gamedata.json", "vandrel_economy.json", "engine_settings.json"};

int killRuns() {
  const char* text = std::getenv("ZO_KILL_RUNS");
  const int runs = text ? std::atoi(text) : 10;
  return runs > 0 ? runs : 10;
}

TEST(KillTest, AGameKilledAtRandomMomentsKeepsEveryFileWholeAndNothingTwice) {
  const auto writable = freshFolder("kill");
  std::mt19937 moments(20260101);
  std::uniform_int_distribution<int> frame(20, 2400);
  const int runs = killRuns();
  int lastLevel = 0;
  int killed = 0;
  for (int run = 0; run < runs; ++run) {
    const int at = run == 0 ? 90 : frame(moments);  // the first run gets past its first frame
    SCOPED_TRACE("run " + std::to_string(run) + ", killed after frame " + std::to_string(at));
    const auto result = runPairo({"--writable", writable.string(), "--levels", "50", "--seed", std::to_string(run),
                                  "--kill-at-frame", std::to_string(at)});
    if (result.signal == SIGKILL || result.exitCode == 128 + SIGKILL) ++killed;

    // Every file the game has written parses.
    for (const char* name : kFiles) {
      const auto path = writable / name;
      if (!std::filesystem::exists(path)) continue;
      const auto json = nlohmann::json::parse(readFile(path), nullptr, false);
      ASSERT_FALSE(json.is_discarded()) << name << " does not parse: " << readFile(path);
    }
    const auto settings = nlohmann::json::parse(readFile(writable / "vandrel_game_data.json"), nullptr, false);
    ASSERT_TRUE(settings.is_object()) << "the settings of the first frame are on disk";
    EXPECT_EQ(settings.value("2", ""), "0") << "the first-launch gift is spent";
    const auto economy = nlohmann::json::parse(readFile(writable / "vandrel_economy.json"), nullptr, false);
    ASSERT_TRUE(economy.is_object());
    // Hints and shuffles come only from the gift (the player plays by the hint's pairs and buys
    // nothing): one each, never two.
    EXPECT_EQ(economy.value("hint-item-id", -1), 1);
    EXPECT_EQ(economy.value("shuffle-item-id", -1), 1);
    const int gems = economy.value("gem-currency-id", -1);
    EXPECT_GE(gems, 0);
    EXPECT_LE(gems, 10) << "5 of the gift, 5 of a won level before the next level's start";

    if (std::filesystem::exists(writable / "gamedata.json")) {
      const auto saved = nlohmann::json::parse(readFile(writable / "gamedata.json"), nullptr, false);
      const int level = saved.value("level", 0);
      EXPECT_GE(level, lastLevel) << "no level is lost";
      lastLevel = std::max(lastLevel, level);
    }
  }
  std::printf("kill test: %d runs, %d killed, level %d reached\n", runs, killed, lastLevel);
  EXPECT_GT(killed, runs / 2);
}

}  // namespace
