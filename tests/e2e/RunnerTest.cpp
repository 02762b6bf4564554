// pairo's command line and exit codes: 2 for a command line or a script it cannot take (nothing
// runs), 1 when a check of the script fails (the run still quits in order, with its summary), 0
// otherwise; without --writable the game gets a fresh folder that is kept and named at exit; a
// seed gives the same game every time.

#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::freshFolder;
using e2e::runPairo;

std::string writeScript(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
  const auto path = folder / name;
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before pairo opens it.
  std::ofstream(path) << text;
  return path.string();
}

TEST(RunnerTest, ACommandLineOrAScriptItCannotTakeExitsTwoBeforeTheGameRuns) {
  const auto folder = freshFolder("bad-options");
  const auto writable = folder / "writable";
  // A valid script, so the case that joins it with --levels can be refused only for the
  // combination.
  const std::string good = writeScript(folder, "good.pairo", "wait 1\nquit\n");
  struct Case {
    const char* why;
    std::vector<std::string> arguments;
  };
  // The scripts of the bad-step cases are written while this list is built, before the first run;
  // the two missing files are named but never created.
  const std::vector<Case> cases = {
      {"an unknown option", {"--frobnicate"}},
      {"a value missing", {"--levels"}},
      {"a negative level count", {"--levels", "-1"}},
      {"a seed that is not a number", {"--seed", "x1"}},
      {"two ways to play", {"--levels", "3", "--script", good}},
      {"no such script", {"--script", (folder / "missing.pairo").string()}},
      {"an unknown step", {"--script", writeScript(folder, "verb.pairo", "jump 3\n")}},
      {"a step without its words", {"--script", writeScript(folder, "short.pairo", "wait-screen\n")}},
      {"a wait that is not a number", {"--script", writeScript(folder, "wait.pairo", "wait soon\n")}},
      {"no such host configuration", {"--host-config", (folder / "missing.json").string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // All cases share one writable folder. Should a case start the game, its settings file would
    // stay there and fail the later cases as well, so the first trace reported is the one to look
    // at.
    std::vector<std::string> arguments = {"--writable", writable.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = runPairo(arguments);
    EXPECT_EQ(run.exitCode, 2);
    // The game writes this file after its first frame, so its absence shows that no frame was
    // completed.
    EXPECT_FALSE(std::filesystem::exists(writable / "vandrel_game_data.json")) << "the game did not run";
  }
}

TEST(RunnerTest, AFailedCheckExitsOneAfterAnOrderlyQuit) {
  const auto folder = freshFolder("failed-check");
  // The game opens on the loading screen, so the first expectation is false and the second true:
  // exactly one failure. The quit line after them is reached only if the script goes on past a
  // failed check.
  const std::string script = writeScript(folder, "check.pairo",
                                         "expect-screen MainScene\n"
                                         "expect-screen LoadingScene\n"
                                         "quit\n");
  const auto run = runPairo({"--writable", (folder / "writable").string(), "--seed", "4", "--script", script});
  EXPECT_EQ(run.exitCode, 1) << run.out;
  const auto failed = run.linesStartingWith("CHECK FAILED");
  ASSERT_EQ(failed.size(), 1u) << run.out;
  EXPECT_NE(failed.front().find("the screen is LoadingScene"), std::string::npos) << failed.front();
  EXPECT_EQ(run.linesStartingWith("quit").size(), 1u);
  // The summary is searched in the raw text because linesStartingWith finds only lines with a time
  // stamp.
  EXPECT_NE(run.out.find("summary: "), std::string::npos);
}

TEST(RunnerTest, WithoutAWritableFolderTheGameGetsAFreshOneThatIsKeptAndNamed) {
  const auto run = runPairo({"--seed", "5", "--max-seconds", "0.5"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string prefix = "writable folder: ";
  const auto at = run.out.find(prefix);
  ASSERT_NE(at, std::string::npos) << run.out;
  // The path runs from the end of the prefix to the line's end. With the prefix at 100 and the
  // newline at 140, the 17 characters of the prefix leave 140 - 100 - 17 = 23 for the path.
  const std::string folder = run.out.substr(at + prefix.size(), run.out.find('\n', at) - at - prefix.size());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "vandrel_game_data.json")) << folder;
  // pairo made this folder itself, so it is not in freshFolder's list and has to be removed here.
  std::filesystem::remove_all(folder);
}

TEST(RunnerTest, TheSameSeedDealsAndPlaysTheSameGame) {
  // 10 s of game time: the board dealt and some pairs played by the automatic player.
  auto play = [](const std::string& name, const std::string& seed) {
    // Each run needs its own folder: a second launch in the same one would find saved settings and
    // take another path through the screens.
    const auto writable = freshFolder(name);
    const auto run =
        runPairo({"--writable", writable.string(), "--seed", seed, "--levels", "1", "--max-seconds", "10"});
    // An ASSERT would not compile here, since it returns without a value and this lambda returns a
    // pair.
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The file lines follow the writer thread's pace, not the game's.
    std::vector<std::string> lines;
    for (const auto& line : run.lines()) {
      // The kept lines still carry their time stamps, so comparing them compares the timing of the
      // events as well.
      if (line.find("] file written: ") == std::string::npos && line.rfind("summary: ", 0) != 0) lines.push_back(line);
    }
    return std::make_pair(lines, nlohmann::json::parse(e2e::readFile(writable / "gamedata.json"), nullptr, false));
  };
  const auto [lines, game] = play("seed-a", "9");
  const auto [again, gameAgain] = play("seed-b", "9");
  // The third run guards the comparison: without it, a game that ignored its seed would pass too.
  const auto [other, otherGame] = play("seed-c", "10");
  // value() throws on anything but an object, so both games are checked before their fields are
  // read.
  ASSERT_TRUE(game.is_object());
  ASSERT_TRUE(otherGame.is_object());
  EXPECT_EQ(again, lines);
  EXPECT_EQ(gameAgain, game) << "the same deal, the same pairs played, the same clock";
  EXPECT_GT(game.value("score", 0), 0) << "pairs were played";
  EXPECT_NE(otherGame.value("str_board", ""), game.value("str_board", "")) << "another seed, another deal";
}

}  // namespace
