// A child process writes the settings, the saved game and the balance store in a loop and is
// killed at a moment the parent picks from a seeded schedule: after reading a seeded number of
// progress bytes from the child, so the kill lands somewhere in a later write. The settings and
// the saved game are written by the engine's writer thread while the child goes on; every fourth
// round the child waits until they are on disk and says so. After every kill each file must parse
// and hold one complete write (all its values equal to one counter), never a mix and never
// nothing; no file may fall behind what the child last saw on disk (the balance store is written
// before each progress byte); a new writer must carry on from the files; and the temporary files
// of the killed writers do not pile up.

#include "zo/data/DataFixture.hpp"

#include "data/GameData.hpp"
#include "economy/Balances.hpp"
#include "managers/GPreferences.hpp"

#include <engine/Director.hpp>
#include <engine/DurableFile.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

struct Settings final : GPreferences {};

// Progress bytes: a round written (the settings and the saved game perhaps still queued), or a
// round after which everything the child wrote is on disk.
constexpr char kWritten = 1;
constexpr char kOnDisk = 2;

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

    char byte = kWritten;
    if (counter % 4 == 0) {
      engine::DurableFile::flushAll();
      byte = kOnDisk;
    }
    if (::write(progress, &byte, 1) != 1) ::_exit(3);
  }
}

class PersistenceFaultTest : public datatest::DataFixture {
 protected:
  // The counter a file holds when all its values agree (0 before the first write), else -1.
  // `counterOf` reads the counter from the parsed object and checks the object's other values.
  template <typename CounterOf>
  static long counterIn(const std::string& path, CounterOf counterOf) {
    const std::string text = readFile(path);
    if (text.empty()) return 0;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(root.is_object()) << text;
    return root.is_object() ? counterOf(root) : -1;
  }
  long settingsCounter() {
    return counterIn(writable(GPreferences::FileName), [](const nlohmann::json& p) {
      const long counter = std::stol(p.value("5", "-1"));
      for (int id = 5; id <= 14; ++id) EXPECT_EQ(p.value(std::to_string(id), ""), std::to_string(counter)) << p;
      return counter;
    });
  }
  long savedGameCounter() {
    return counterIn(writable("/") + GameData::FileName, [](const nlohmann::json& g) {
      const long score = g.value("score", -1L);
      EXPECT_EQ(g.value("high_score", -2L), score);
      EXPECT_EQ(g.value("str_board", std::string()), boardFor(score));
      return score;
    });
  }
  long storeCounter() {
    return counterIn(writable(Balances::FileName), [](const nlohmann::json& s) {
      const long gems = s.value("gem-currency-id", -1L);
      EXPECT_EQ(s.value("hint-item-id", -2L), gems);
      EXPECT_EQ(s.value("shuffle-item-id", -2L), gems);
      return gems;
    });
  }
  int temporaryFiles() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable(""))) {
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(PersistenceFaultTest, KilledWritersLeaveOldOrNewFilesNeverAMix) {
  std::mt19937 schedule(20240613);
  std::uniform_int_distribution<int> progressBeforeKill(1, 12);
  long last = 0;      // the settings' counter, which the next child starts from
  long lastGame = 0;  // the saved game's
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
    int onDisk = 0;  // rounds of this child known to be on disk
    char byte;
    while (seen < wanted && ::read(pipeEnds[0], &byte, 1) == 1) {
      ++seen;
      if (byte == kOnDisk) onDisk = seen;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    ASSERT_EQ(seen, wanted) << "the writer stopped on its own";

    // Each file holds the last version known to be on disk or a later one of this child (the one
    // in flight), never an older one. The child counts on from the settings.
    const auto heldBack = [&](long now, long before) {
      return onDisk > 0 ? now < last + onDisk : now != before && now <= last;
    };
    const long settings = settingsCounter();
    EXPECT_FALSE(heldBack(settings, last)) << "round " << round << ": " << settings;
    const long game = savedGameCounter();
    EXPECT_FALSE(heldBack(game, lastGame)) << "round " << round << ": " << game << " after " << lastGame;
    EXPECT_GE(storeCounter(), last + wanted) << "round " << round << ": the store is written before each byte";
    ASSERT_FALSE(HasFailure()) << "round " << round;
    last = settings;
    lastGame = game;
  }
  // Each child removes what the one before left; only the last child's can remain.
  EXPECT_LE(temporaryFiles(), 2);
}

}  // namespace
