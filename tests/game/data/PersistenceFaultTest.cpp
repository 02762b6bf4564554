// A child process writes the settings, the saved game and the balance store in a loop and is
// killed at a moment the parent picks from a seeded schedule: after reading a seeded number of
// progress bytes from the child, so the kill lands somewhere in a later write. After every kill
// each file must parse and hold one complete write (all its values equal to one counter), never
// a mix and never nothing, and a new writer must carry on from it.

#include "zo/data/DataFixture.hpp"

#include "data/GameData.hpp"
#include "economy/Balances.hpp"
#include "managers/GPreferences.hpp"

#include <engine/Director.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

namespace {

struct Settings final : GPreferences {};

// A long board string that changes with the counter, so the saved game is worth tearing.
std::string boardFor(long counter) {
  std::string board;
  for (int i = 0; i < 136; ++i) board += (i ? "," : "") + std::to_string((counter + i) % 34 + 1) + "_1";
  return board;
}

// The child: carries on from the files and writes until it is killed.
[[noreturn]] void writeForever(int progress) {
  Settings settings;
  settings.initialize();
  long counter = 0;
  {
    std::string text;
    zo::detail::get0(5, "", text);
    counter = std::stol(text);
  }
  GameData data;
  data.load(GameData::FileName);
  Balances balances(engine::FileUtils::getInstance()->getWritablePath() + Balances::FileName);
  for (;;) {
    ++counter;
    for (unsigned long id = 5; id <= 14; ++id) zo::detail::set0(id, "", std::to_string(counter));
    engine::Director::getInstance()->step(1.0f / 60);  // the write-back of the frame

    data.setScore(static_cast<int>(counter));
    data.setHighScore(static_cast<int>(counter));
    data.setStr_board(boardFor(counter));
    data.save(GameData::FileName);

    for (const char* id : Balances::Ids) balances.add(id, counter - balances.get(id));
    balances.persist();

    const char byte = 1;
    if (::write(progress, &byte, 1) != 1) ::_exit(3);
  }
}

class PersistenceFaultTest : public datatest::DataFixture {
 protected:
  // Every file holds one complete write; answers the counter it holds (0 before the first).
  long checkFiles() {
    const std::string prefs = readFile(writable(GPreferences::FileName));
    const std::string game = readFile(writable("/") + GameData::FileName);
    const std::string store = readFile(writable(Balances::FileName));
    if (prefs.empty() && game.empty() && store.empty()) return 0;

    const auto p = nlohmann::json::parse(prefs, nullptr, false);
    EXPECT_TRUE(p.is_object()) << prefs;
    if (!p.is_object()) return -1;
    const long counter = std::stol(p.value("5", "-1"));
    for (int id = 5; id <= 14; ++id) EXPECT_EQ(p.value(std::to_string(id), ""), std::to_string(counter)) << prefs;

    // The saved game and the store are written after the settings: the same counter or one less.
    const auto g = nlohmann::json::parse(game, nullptr, false);
    EXPECT_TRUE(g.is_object()) << game;
    if (g.is_object()) {
      const long score = g.value("score", -1L);
      EXPECT_TRUE(score == counter || score == counter - 1) << score << " " << counter;
      EXPECT_EQ(g.value("high_score", -2L), score);
      EXPECT_EQ(g.value("str_board", std::string()), boardFor(score));
    }
    const auto s = nlohmann::json::parse(store, nullptr, false);
    EXPECT_TRUE(s.is_object()) << store;
    if (s.is_object()) {
      const long gems = s.value("gem-currency-id", -1L);
      EXPECT_TRUE(gems == counter || gems == counter - 1) << gems << " " << counter;
      EXPECT_EQ(s.value("hint-item-id", -2L), gems);
      EXPECT_EQ(s.value("shuffle-item-id", -2L), gems);
    }
    return counter;
  }
};

TEST_F(PersistenceFaultTest, KilledWritersLeaveOldOrNewFilesNeverAMix) {
  std::mt19937 schedule(20240613);
  std::uniform_int_distribution<int> progressBeforeKill(1, 12);
  long last = 0;
  for (int round = 0; round < 40; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      writeForever(pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    const int wanted = progressBeforeKill(schedule);
    int seen = 0;
    char byte;
    while (seen < wanted && ::read(pipeEnds[0], &byte, 1) == 1) ++seen;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    ASSERT_EQ(seen, wanted) << "the writer stopped on its own";

    const long counter = checkFiles();
    ASSERT_GE(counter, last + wanted) << "round " << round;  // nothing completed was lost
    last = counter;
  }
}

}  // namespace
