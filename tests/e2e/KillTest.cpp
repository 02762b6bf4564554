// pairo --levels 50 killed with SIGKILL at 200 random moments, each run going on from the files
// the last one left. The moments are frames drawn from a seeded engine (pairo kills itself after
// that frame, whatever its writer thread is doing then), so a run of the test is reproducible.
// The 200 kills are four chains of 50, each in a folder of its own, so that ctest runs them side
// by side; ZO_KILL_RUNS sets the kills of each chain instead (a quick look: ZO_KILL_RUNS=5).

#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>

namespace {

using e2e::freshFolder;
using e2e::readFile;
using e2e::runPairo;

constexpr int kChains = 4;
constexpr int kKillsPerChain = 50;
constexpr const char* kFiles[] = {"vandrel_game_data.json", "gamedata.json", "vandrel_economy.json",
                                  "engine_settings.json"};

int killsPerChain() {
  const char* text = std::getenv("ZO_KILL_RUNS");
  const int runs = text ? std::atoi(text) : 0;
  return runs > 0 ? runs : kKillsPerChain;
}

class KillTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTest, AGameKilledAtRandomMomentsKeepsEveryFileWholeAndNothingTwice) {
  const int chain = GetParam();
  const auto writable = freshFolder("kill-" + std::to_string(chain));
  std::mt19937 moments(20260101 + chain);
  std::uniform_int_distribution<int> frame(20, 2400);
  const int runs = killsPerChain();
  int lastLevel = 0;
  int lastLaunches = 0;
  int killed = 0;
  for (int run = 0; run < runs; ++run) {
    const int at = run == 0 ? 90 : frame(moments);  // the first run gets past its first frame
    SCOPED_TRACE("chain " + std::to_string(chain) + ", run " + std::to_string(run) + ", killed after frame " +
                 std::to_string(at));
    const auto result = runPairo({"--writable", writable.string(), "--levels", "50", "--seed",
                                  std::to_string(chain * 1000 + run), "--kill-at-frame", std::to_string(at)});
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
    // Every launch counted once: the count goes up by one, or stays when the run was killed while
    // the settings of its first frame were still being written (the count is one behind from then).
    const int launches = std::atoi(settings.value("12", "0").c_str());
    EXPECT_TRUE(launches == lastLaunches || launches == lastLaunches + 1)
        << launches << " launches on disk after " << lastLaunches;
    lastLaunches = launches;
    const auto economy = nlohmann::json::parse(readFile(writable / "vandrel_economy.json"), nullptr, false);
    ASSERT_TRUE(economy.is_object());
    // Hints and shuffles come only from the gift (the player plays by the hint's pairs and buys
    // nothing): one each, never two.
    EXPECT_EQ(economy.value("hint-item-id", -1), 1);
    EXPECT_EQ(economy.value("shuffle-item-id", -1), 1);
    // Gems move by fives (the gift, a won level, a level started from the booster screen).
    const int gems = economy.value("gem-currency-id", -1);
    EXPECT_GE(gems, 0);
    EXPECT_LE(gems, 10) << "5 of the gift, 5 of a won level before the next level's start";
    EXPECT_EQ(gems % 5, 0) << gems;

    // The level goes up by the levels this run won, at most: never back, never twice.
    const int won = static_cast<int>(result.linesStartingWith("level won: ").size());
    if (std::filesystem::exists(writable / "gamedata.json")) {
      const auto saved = nlohmann::json::parse(readFile(writable / "gamedata.json"), nullptr, false);
      const int level = saved.value("level", 0);
      EXPECT_GE(level, lastLevel) << "no level is lost";
      if (lastLevel > 0) {
        EXPECT_LE(level, lastLevel + won) << "no level is counted twice";
      }
      lastLevel = std::max(lastLevel, level);
    }
  }
  std::printf("kill test, chain %d: %d runs, %d killed, level %d reached\n", chain, runs, killed, lastLevel);
  EXPECT_EQ(killed, runs) << "every run ends by its kill";
}

INSTANTIATE_TEST_SUITE_P(FourChains, KillTest, ::testing::Range(0, kChains));

}  // namespace
