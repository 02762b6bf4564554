// The board on the headless engine: layout, picking, matching with its line, the quick-match
// label, the saved game, the reshuffle's level end and the one-picture clear.

#include "BoardFixture.hpp"

#include "board/MatchingAnimation.hpp"
#include "board/SavedBoard.hpp"
#include "data/GameData.hpp"

#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>
#include <engine/LogCapture.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/Sprite.hpp>

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

using testing::ElementsAre;

namespace board_test {
namespace {

// Drives a live board with taps and time steps and checks its views against each other: the grid
// kept by the rules, the cells as drawn and the saved text. Most tests write a drawn grid as the
// saved game, create the board from it, tap squares, step time until the match line or the clear
// has run out, then read states, sounds, score and log. Drawn grids list the top row first and end
// with row 1. A test that taps fixed squares needs a joinable pair from the start, because
// creating a board runs an ensure loop that would otherwise reshuffle or remove tiles before the
// first tap.
class BoardNode : public BoardFixture {};

// Counts from the states of the cells, not from the rules' own counter, so comparing it with
// getRemaining() shows whether the nodes and the rules agree.
int tilesShown(const Board* board) {
  int n = 0;
  for (int i = 0; i < TileGrid::InnerSquares; ++i)
    n += board->getCell(TileGrid::innerSquare(i))->getState() != CellState::Empty;
  return n;
}

TEST_F(BoardNode, LaysOutTheGridAndDealsFourOfEachPictureWithoutASavedGame) {
  Board* board = createBoard();
  const float pitch = 480.0f / 19;
  // A column is 23 s wide and the picture 22 s, about 25.26 and 24.16 points, which leaves a gap
  // of one s between neighbouring columns. Rows have no such gap: the 22 points are stretched by
  // 1.5 to 33, exactly the row pitch.
  const float s = pitch / 23;  // item_blank.png is 44 pixels: 22 points
  EXPECT_FLOAT_EQ(board->getContentSize().width, 19 * pitch);
  EXPECT_FLOAT_EQ(board->getContentSize().height, Board::Height);
  EXPECT_FLOAT_EQ(board->getSizeCell().width, s * 22);
  EXPECT_FLOAT_EQ(board->getSizeCell().height, 33);

  std::map<int, int> pictures;
  for (int r = 0; r < TileGrid::Rows; ++r)
    for (int c = 0; c < TileGrid::Columns; ++c) {
      Cell* square = board->getCell(r, c);
      ASSERT_EQ(square->getChildren().size(), 2u);
      EXPECT_EQ(square->getChildren()[0], square->getBackground());
      EXPECT_EQ(square->getBackground()->getSpriteFrameName(), "item_blank.png");
      EXPECT_FLOAT_EQ(square->getBackground()->getScaleX(), s);
      EXPECT_FLOAT_EQ(square->getBackground()->getScaleY(), 1.5f);
      // The picture keeps one scale for both axes and takes the smaller of the two background
      // scales, here s at about 1.1, so it is not stretched with the background.
      EXPECT_FLOAT_EQ(square->getCharacter()->getScale(), std::min(s, 1.5f));
      EXPECT_FLOAT_EQ(square->getPosition().x, pitch / 2 + pitch * c);
      EXPECT_FLOAT_EQ(square->getPosition().y, 33.0f * r + 16.5f);
      // Squares of the outer ring have cells too, but these stay hidden and empty. They are left
      // out of the picture counts below.
      if (!TileGrid::isInner({r, c})) {
        EXPECT_FALSE(square->isVisible());
        EXPECT_EQ(square->getState(), CellState::Empty);
        continue;
      }
      EXPECT_TRUE(square->isVisible());
      EXPECT_EQ(square->getCharacter()->getSpriteFrameName(), "char" + std::to_string(square->getId()) + ".png");
      ++pictures[square->getId()];
    }
  EXPECT_EQ(pictures.size(), 34u);
  for (auto [id, n] : pictures) EXPECT_EQ(n, 4) << id;
  EXPECT_EQ(board->getRemaining(), 136);
  // The predicate accepts whatever number it is asked about, so only the form of the text can make
  // decoding fail here.
  const auto saved = SavedBoard::decode(savedBoard(), [](int) { return true; });
  ASSERT_TRUE(saved.has_value()) << savedFile();
  EXPECT_EQ(*saved, board->getRules().grid());
  // A count of one also shows that creating the board from a fresh deal saves it once, not again
  // after a later step.
  EXPECT_EQ(driver_->logCount("Board : saveBoard with str_board = " + savedBoard() + ","), 1u);
  EXPECT_EQ(driver_->logCount("Board: init end"), 1u);
}

TEST_F(BoardNode, DealsAndReshufflesWithTheGeneratorSeededFromTheEngineClock) {
  // The clock's microseconds are beyond 32 bits: the seed takes their low 32 bits.
  auto seeded = [] {
    // Each call reads the clock anew and starts a new generator. The expected grid matches only if
    // the board reads the same microsecond, so the clock must stand still between this call and
    // the board's own reading.
    return BoardRules::Generator(
        BoardRules::seedFromMicroseconds(static_cast<std::uint64_t>(engine::Clock::nowMicros())));
  };
  BoardRules expected;
  auto dealing = seeded();
  expected.deal({}, dealing);
  Board* board = createBoard();
  ASSERT_EQ(board->getRules().grid(), expected.grid());

  // Moves the clock by 321 microseconds, so the reshuffle gets another seed than the deal. The
  // board has to start a new generator for it; carrying on with the dealing one would give a
  // different order.
  driver_->advanceClock(0.000321);
  auto shuffling = seeded();
  expected.shuffle(shuffling);
  board->shuffle();
  EXPECT_EQ(board->getRules().grid(), expected.grid());
  EXPECT_EQ(shownRows(8), drawnRows(expected.grid(), 8));
}

TEST_F(BoardNode, ALevelWithTooFewPicturesDealsTheDefaultOnes) {
  // Four entries are far short of the 136 squares to fill, so the list is dropped as a whole
  // instead of being topped up.
  GameData::getInstance()->setBoard({3, 3, 7, 7});
  Board* board = createBoard();
  EXPECT_EQ(board->getRemaining(), 136);
  EXPECT_EQ(tilesShown(board), 136);
  EXPECT_EQ(driver_->logCount("fewer than 136: the default pictures are dealt"), 1u);
}

TEST_F(BoardNode, TwoJoinableTilesPlayPositiveDrawTheLineAndLeaveAFewFramesLater) {
  // Row 1 holds the two A tiles side by side and row 2 holds B at columns 1 and 3, so one match
  // leaves a pair to tap afterwards. The default mode 0 moves no tile, which keeps the B tiles at
  // known squares.
  Board* board = boardFrom({"B.B", "AA"});
  tap({1, 1});
  EXPECT_EQ(cell({1, 1})->getState(), CellState::Selected);
  EXPECT_EQ(cell({1, 1})->getBackground()->getOpacity(), Cell::SelectedOpacity);
  EXPECT_EQ(board->getLastCell(), cell({1, 1}));
  tap({1, 2});
  EXPECT_THAT(effects(), ElementsAre("click.wav", "click.wav", "positive.wav"));
  ASSERT_NE(board->getAnimation(), nullptr);
  EXPECT_EQ(board->getListenerType(), Board::ListenerMatching);
  // The pick is dropped as soon as the line starts, not when it ends, so a later tap cannot be
  // paired with a tile that is about to leave.
  EXPECT_EQ(board->getLastCell(), nullptr);

  stepFrames(1);
  const auto& segments = board->getAnimation()->getSegments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().from, cell({1, 2})->getPosition()) << "grows from the square released last";
  EXPECT_FLOAT_EQ(segments.front().radius, 1.5f);
  // While the line is drawn no square takes a touch.
  tap({2, 1});
  EXPECT_EQ(cell({2, 1})->getState(), CellState::Normal);
  EXPECT_EQ(effects().size(), 3u);
  // Nor once a dialog's hiding has resumed the squares and a tap on the screen has set the
  // listener type: the running line alone keeps the picks out.
  board->resume();
  board->setListenerType(Board::ListenerTapped);
  tap({2, 1});
  EXPECT_EQ(cell({2, 1})->getState(), CellState::Normal);
  EXPECT_EQ(board->getLastCell(), nullptr);

  // Read while the line is still running: the 50 points, like the removal of the tiles, come only
  // when the line ends.
  const int before = GameData::getInstance()->getScore();
  stepSeconds(0.5f);
  EXPECT_EQ(board->getAnimation(), nullptr);
  EXPECT_EQ(cell({1, 1})->getState(), CellState::Empty);
  EXPECT_EQ(cell({1, 2})->getState(), CellState::Empty);
  EXPECT_FALSE(cell({1, 1})->isVisible());
  EXPECT_EQ(GameData::getInstance()->getScore(), before + 50);
  EXPECT_EQ(board->getRemaining(), 2);
  EXPECT_EQ(board->getListenerType(), Board::ListenerTapped);
  // An rfind limited to position 0 is a prefix test. The matched squares keep picture 1 but carry
  // state 0, hence 1_0.
  EXPECT_EQ(savedBoard().rfind("1_0,1_0,1_0,", 0), 0u) << savedBoard();
  // Each square takes four characters here, so an offset of 17 * 4 = 68 skips the seventeen
  // squares of row 1 and lands on square (2, 1): B, empty, B.
  EXPECT_EQ(savedBoard().substr(17 * 4, 12), "2_1,1_0,2_1,") << savedBoard();
  tap({2, 1});
  EXPECT_EQ(cell({2, 1})->getState(), CellState::Selected) << "squares take touches again";
}

TEST_F(BoardNode, TwoTilesThatCannotJoinPlayNegativeAndGoBackToNormal) {
  // The tapped tiles show different pictures. The A and B in row 2 are there to give each of them
  // a partner, so the board is solvable and stays as drawn until the taps.
  Board* board = boardFrom({"A..B", "AB"});
  tap({1, 1});
  tap({1, 2});
  EXPECT_THAT(effects(), ElementsAre("click.wav", "click.wav", "negative.wav"));
  for (Square s : {Square{1, 1}, Square{1, 2}}) {
    EXPECT_EQ(cell(s)->getState(), CellState::Normal);
    EXPECT_EQ(cell(s)->getBackground()->getOpacity(), Cell::NormalOpacity);
  }
  EXPECT_EQ(board->getAnimation(), nullptr);
  EXPECT_EQ(board->getLastCell(), nullptr);
}

TEST_F(BoardNode, ATapOnTheEdgeBetweenTwoSquaresPicksOnlyOne) {
  Board* board = boardFrom({"A", "A"});
  // Squares are as high as the row pitch, so half a height, 16.5 points, above the centre of row 1
  // is the border shared with row 2. Both tiles show A: if both took this one tap, they would
  // match and start a line.
  const engine::Vec2 edge = worldCentre(cell({1, 1})) + engine::Vec2(0, board->getSizeCell().height / 2);
  tapAt(edge);
  EXPECT_THAT(effects(), ElementsAre("click.wav"));
  EXPECT_EQ(board->getAnimation(), nullptr);
  // Either square may win the touch; the sum only demands that exactly one did.
  const int picked =
      (cell({1, 1})->getState() == CellState::Selected) + (cell({2, 1})->getState() == CellState::Selected);
  EXPECT_EQ(picked, 1);
  EXPECT_NE(board->getLastCell(), nullptr);
}

// The second release on the same square must not be taken as a pair of the tile with itself,
// although the pictures are equal.
TEST_F(BoardNode, ReleasingThePickedSquareAgainUnpicksIt) {
  Board* board = boardFrom({"A.A"});
  tap({1, 1});
  tap({1, 1});
  EXPECT_EQ(cell({1, 1})->getState(), CellState::Normal);
  EXPECT_EQ(board->getLastCell(), nullptr);
}

TEST_F(BoardNode, PausedSquaresClaimNoTouchAndTheClearRefusesReleases) {
  Board* board = boardFrom({"A.A"});
  // Pausing stops the touch before it is claimed, so not even the click is heard. The finding type
  // set further down works later: the square claims the touch and clicks, but the release picks
  // nothing.
  board->pause();
  tap({1, 1});
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(cell({1, 1})->getState(), CellState::Normal);
  board->resume();

  board->setFindingType(Board::FindingOnePicture);
  tap({1, 1});
  EXPECT_THAT(effects(), ElementsAre("click.wav"));
  EXPECT_EQ(cell({1, 1})->getState(), CellState::Normal);
  // Put back before the next tap, so that the silence of the empty square is not owed to the
  // finding type.
  board->setFindingType(Board::FindingNone);

  tapAt(worldCentre(cell({1, 2})));  // an empty square claims nothing
  EXPECT_EQ(effects().size(), 1u);
}

class QuickMatch : public BoardNode, public testing::WithParamInterface<float> {};

// Plays two matches and sets the time between them by hand. The limit is strict: 4.9 seconds
// counts as a quick match, 5.0 does not.
TEST_P(QuickMatch, ShowsTheComboTextOnlyWithinFiveSeconds) {
  auto* label = engine::Label::create();
  screen_->addChild(label);
  // The board reaches the label through this static pointer, so it has to be set before the
  // matches are played.
  GameScene::_lblComboX2 = label;
  // Two matches take A and B; the C pair stays, so the level does not end in the middle of the
  // test.
  Board* board = boardFrom({"AA.BB.CC"});
  GameData* data = GameData::getInstance();

  tap({1, 1});
  tap({1, 2});
  stepSeconds(0.6f);
  EXPECT_TRUE(data->getIsCheckCombo()) << "the first match only starts the clock";
  EXPECT_EQ(label->getString(), "");

  const float apart = GetParam();
  // Set by hand because the screen of the fixture is only a layer and counts no time itself.
  data->setTimeCombo(apart);  // as the play screen counts it between the two matches
  tap({1, 4});
  tap({1, 5});
  stepSeconds(0.6f);
  // The time restarts after the second match in both cases, so a slow match still opens a new span
  // for the one after it.
  EXPECT_FLOAT_EQ(data->getTimeCombo(), 0.0f);
  if (apart < 5.0f) {
    EXPECT_EQ(label->getString(), "COMBO X2");
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
    // The two counters are one apart in both branches: 1 and 2 after a quick match, 0 and 1 after
    // a slow one.
    EXPECT_EQ(board->getComboCount(), 1);
    EXPECT_EQ(data->getComboCount(), 2);
  } else {
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(board->getComboCount(), 0);
    EXPECT_EQ(data->getComboCount(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Apart, QuickMatch, testing::Values(4.9f, 5.0f));

TEST_F(BoardNode, TheCountLogsItsFirstTenPairsOnlyWhileDebugLinesAreWritten) {
  // Every two tiles of one picture join through row 0: twelve pairs.
  Board* board = boardFrom({"ABABABAB"});
  // The open bracket in the prefix leaves out the begin and end lines of the count. The prefix has
  // 14 characters, so substr(13) keeps the bracket and returns just the two squares.
  auto pairLines = [] {
    std::vector<std::string> lines;
    for (const auto& entry : engine::LogCapture::entries())
      if (entry.message.rfind("Board: count (", 0) == 0) lines.push_back(entry.message.substr(13));
    return lines;
  };
  driver_->clearLogs();
  // Four tiles of a picture give 4 * 3 / 2 = 6 pairs, and two pictures give 12. The log stops at
  // ten, so the last two pairs are counted but not written.
  EXPECT_EQ(board->count(), 12);
  // In the order of the occupied list, first square first: the pictures interleave.
  EXPECT_THAT(pairLines(), ElementsAre("(1, 1) -> (1, 3)", "(1, 1) -> (1, 5)", "(1, 1) -> (1, 7)", "(1, 2) -> (1, 4)",
                                       "(1, 2) -> (1, 6)", "(1, 2) -> (1, 8)", "(1, 3) -> (1, 5)", "(1, 3) -> (1, 7)",
                                       "(1, 4) -> (1, 6)", "(1, 4) -> (1, 8)"));

  // The log priority is global. Restoring it in a destructor puts it back however the test is
  // left, so later tests still find their debug lines.
  struct Restore {
    ~Restore() { engine::setLogPriority(engine::LogPriority::Unknown); }
  } restore;
  engine::setLogPriority(engine::LogPriority::Info);
  driver_->clearLogs();
  // The result has to be the same with the lines switched off: logging must not take part in the
  // counting.
  EXPECT_EQ(board->count(), 12);
  EXPECT_EQ(driver_->logCount("Board: count"), 0u);
}

TEST_F(BoardNode, TheLastPairEndsTheLevelWithoutRearrangingOrSaving) {
  // Mode 3 would pack the row to the left, so a rearrangement skipped at the end of the level is
  // not just one that had nothing to do by mode.
  Board* board = boardFrom({"A.A"}, 3);
  const std::string before = savedBoard();
  tap({1, 1});
  tap({1, 3});
  stepSeconds(0.6f);
  EXPECT_EQ(screen_->levelEnds, 1);
  EXPECT_EQ(board->getRemaining(), 0);
  // The saved text still holds the two tiles: emptying the board does not overwrite it.
  EXPECT_EQ(savedBoard(), before);
  EXPECT_EQ(driver_->logCount("Board: rearrange begin"), 0u);
}

TEST_F(BoardNode, AMatchRearrangesByTheLevelsModeThenSaves) {
  boardFrom({"B..C", "A.A.BC"}, 1);  // mode 1: tiles drop to row 1
  tap({1, 1});
  tap({1, 3});
  stepSeconds(0.6f);
  // With the A pair gone, B falls from (2, 1) to (1, 1) and C from (2, 4) to (1, 4), while B and C
  // at columns 5 and 6 already lie in row 1. Row 2 is left empty.
  EXPECT_THAT(shownRows(2), ElementsAre("", "B..CBC"));
  // The save must come after the tiles have dropped; a save made before would still hold B and C
  // in row 2.
  EXPECT_EQ(SavedBoard::decode(savedBoard(), [](int) { return true; }).value(), board_->getRules().grid());
}

TEST_F(BoardNode, ASelectedTileIsSavedAsATileAndRestoredAsNormal) {
  Board* board = boardFrom({"AB.A", "B"});
  tap({2, 1});
  board->saveBoard();
  const auto saved = SavedBoard::decode(savedBoard(), [](int) { return true; });
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->occupied({2, 1}));
  // Takes the first board off the screen, so the second is built from the saved game alone.
  screen_->removeChild(board);

  Board* again = createBoard();
  // The pick is not carried over: the square comes back as a tile that has to be tapped again.
  EXPECT_EQ(again->getCell(2, 1)->getState(), CellState::Normal);
  EXPECT_EQ(again->getRemaining(), 4);
  EXPECT_EQ(shownRows(2), trimmed({"AB.A", "B"}));
}

TEST_F(BoardNode, ASavedBoardThatIsNotAWholeBoardGivesAFreshOne) {
  const std::string full = SavedBoard::encode(drawGrid({"AA"}));
  // The texts have too few squares, one square too many, a stray character in front and, last, a
  // well-formed board without a single tile.
  for (const std::string& bad :
       {std::string("1_1,1_1"), full + ",1_1", std::string("x") + full, SavedBoard::encode(TileGrid())}) {
    GameData* data = GameData::getInstance();
    data->setStr_board(bad);
    data->save(GameData::FileName);
    // Cleared in each round, so that the count of refusals below belongs to this text alone.
    driver_->clearLogs();
    Board* board = createBoard();
    EXPECT_EQ(board->getRemaining(), 136) << bad;
    EXPECT_EQ(tilesShown(board), 136);
    EXPECT_EQ(driver_->logCount("the saved board is refused"), 1u) << bad;
    // The fresh deal has replaced the refused text, so the next start reads a whole board.
    EXPECT_TRUE(SavedBoard::decode(savedBoard(), [](int) { return true; }).has_value());
    screen_->removeChild(board);
  }
}

TEST_F(BoardNode, AReshuffleOfAnEmptyBoardEndsTheLevelASecondLater) {
  // A single tile cannot pair: the ensure loop removes it and the reshuffle finds no tile.
  Board* board = boardFrom({"A"});
  EXPECT_EQ(board->getRemaining(), 0);
  EXPECT_EQ(savedBoard(), "") << "the count of an empty board empties the saved board";
  // Together the two steps make 1.1 seconds, with one check on each side of the one-second delay.
  stepSeconds(0.9f);
  EXPECT_EQ(screen_->levelEnds, 0);
  stepSeconds(0.2f);
  EXPECT_EQ(screen_->levelEnds, 1);
}

TEST_F(BoardNode, TheEnsureLoopReshufflesUntilAPairJoinsAndShowsAndSavesTheResult) {
  // Crossed: each pair is blocked by the other, so no pair joins until a reshuffle.
  Board* board = boardFrom({"AB", "BA"});
  EXPECT_EQ(board->getRemaining(), 4);
  EXPECT_GT(board->getRules().count(), 0);
  EXPECT_NE(shownRows(2), trimmed({"AB", "BA"}));
  // The reshuffle changes the rules' grid, so the cells have to be redrawn from it; this and the
  // next check compare both the picture and the save with the rules.
  EXPECT_EQ(shownRows(2), drawnRows(board->getRules().grid(), 2));
  EXPECT_EQ(SavedBoard::decode(savedBoard(), [](int) { return true; }).value(), board->getRules().grid());

  // The ensure loop's lines (a pair's line up to its squares, a save's up to its text).
  std::vector<std::string> steps;
  // Reduces the log to step names. Cutting at the first " (" removes the squares of a pair line,
  // and a line without it stays whole, since find then returns npos. Saves become one word because
  // their text is the whole board.
  for (const auto& entry : engine::LogCapture::entries()) {
    const std::string& line = entry.message;
    if (line.rfind("Board: ensure", 0) == 0 || line.rfind("Board: count", 0) == 0 ||
        line.rfind("Board: shuffle", 0) == 0 || line.find(": remain begin") != std::string::npos)
      steps.push_back(line.substr(0, line.find(" (")));
    else if (line.rfind("Board : saveBoard with", 0) == 0) steps.push_back("save");
  }
  // Nine opening steps and three closing ones. The number of rounds between them depends on the
  // seed, so only both ends are compared.
  ASSERT_GE(steps.size(), 12u);
  // The restored board is saved as read; then the first round, and the last count finds pairs.
  EXPECT_THAT(
      std::vector<std::string>(steps.begin(), steps.begin() + 9),
      ElementsAre("save", "Board: ensure begin", "Board: count begin", "Board: count end", "Board: shuffle begin",
                  "4: remain begin", "Board: shuffle end", "save", "Board: count begin"));
  EXPECT_THAT(std::vector<std::string>(steps.end() - 3, steps.end()),
              ElementsAre("Board: count", "Board: count end", "Board: ensure end"));
}

TEST_F(BoardNode, TheShuffleDropsThePickAndWaitsForAMatchLine) {
  Board* board = boardFrom({"AB.C", "ABDCD"});
  tap({1, 1});
  board->shuffle();
  EXPECT_EQ(board->getLastCell(), nullptr);
  // Checked in the rules as well as in the cells below, since a selection left in either would
  // outlive the reshuffle.
  EXPECT_EQ(board->getRules().grid().states[TileGrid::index({1, 1})] == CellState::Selected, false);
  for (int i = 0; i < TileGrid::InnerSquares; ++i)
    EXPECT_NE(board->getCell(TileGrid::innerSquare(i))->getState(), CellState::Selected);

  const std::vector<std::string> before = shownRows(2);
  // The layout after the reshuffle is not known in advance, so the board itself is asked for a
  // pair that can be joined.
  const auto pair = board->find();
  ASSERT_EQ(pair.size(), 2u);
  tap(pair[0]->getSquare());
  tap(pair[1]->getSquare());
  ASSERT_NE(board->getAnimation(), nullptr);
  const std::vector<std::string> drawing = shownRows(2);
  board->shuffle();
  EXPECT_EQ(shownRows(2), drawing) << "no tile moves under a match line";
  // The picks already show in the rows, so the comparison above was made in the middle of a match
  // and not on an untouched board.
  EXPECT_NE(drawing, before);
}

TEST_F(BoardNode, AHintPulseEndsAtTheNextReleaseAndTheScalesComeBack) {
  Board* board = boardFrom({"AB.B", "A"});
  const auto pair = board->find();
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0]->getSquare(), (Square{1, 1}));
  EXPECT_EQ(pair[1]->getSquare(), (Square{2, 1}));
  for (Cell* square : pair)
    square->getBackground()->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.25f, 1.3f)));
  // ScaleTo pulls both axes toward 1.3, while at rest they differ. Tapped 0.1 seconds into the
  // 0.25, the background is away from its resting scale, and stopping the action alone would leave
  // it there.
  stepSeconds(0.1f);
  // The tap goes to a B tile outside the pulsing pair: a release on another square ends the hint
  // too.
  tap({2, 2});
  stepSeconds(0.2f);
  for (Cell* square : pair) {
    EXPECT_FLOAT_EQ(square->getBackground()->getScaleX(), board->restingScale());
    EXPECT_FLOAT_EQ(square->getBackground()->getScaleY(), 1.5f);
    EXPECT_EQ(square->getBackground()->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(BoardNode, TheOnePictureClearTakesEveryTileOfOnePictureOnce) {
  Board* board = boardFrom({"A.B.A.C", "BACBA.C"}, 1);
  tap({1, 1});  // a pick made before the clear is dropped
  driver_->seedRandom(3);
  const std::vector<Cell*> targets = board->findAllIn1Character();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(board->getLastCell(), nullptr);
  EXPECT_EQ(board->getFindingType(), Board::FindingOnePicture);
  const int id = targets.front()->getId();
  int tiles = 0;
  // The picture is drawn at random, and A has four tiles while B and C have three each, so the
  // expected number is counted from the grid.
  for (Square s : board->getRules().occupiedSquares()) tiles += board->getRules().id(s) == id;
  EXPECT_EQ(static_cast<int>(targets.size()), tiles);

  const int score = GameData::getInstance()->getScore();
  const int remaining = board->getRemaining();
  // Each tile pulses: 0.9 / 1.3 / 0.9 for the background (0.7 / 1.1 / 0.7 for the picture),
  // then back to rest by 1.25 s.
  stepSeconds(0.75f);
  EXPECT_NEAR(targets.front()->getBackground()->getScaleX(), 0.9f, 0.02f);
  EXPECT_NEAR(targets.front()->getBackground()->getScaleY(), 0.9f, 0.02f);
  EXPECT_NEAR(targets.front()->getCharacter()->getScale(), 0.7f, 0.02f);
  stepSeconds(0.55f);
  EXPECT_FLOAT_EQ(targets.back()->getBackground()->getScaleX(), board->restingScale());
  EXPECT_FLOAT_EQ(targets.back()->getBackground()->getScaleY(), 1.5f);
  EXPECT_FLOAT_EQ(targets.back()->getCharacter()->getScale(), std::min(board->restingScale(), 1.5f));
  // At this point 1.3 seconds have passed: the pulse is over but the tiles are not yet removed,
  // and picks must still be refused.
  tap({1, 3});
  EXPECT_EQ(board->getLastCell(), nullptr) << "no pick while the clear runs";
  EXPECT_EQ(board->getRemaining(), remaining);
  stepSeconds(0.1f);
  EXPECT_EQ(board->getFindingType(), Board::FindingNone);
  EXPECT_EQ(board->getRemaining(), remaining - tiles);
  // The clear pays 50 for each tile, while a match pays 50 for its two tiles together.
  EXPECT_EQ(GameData::getInstance()->getScore(), score + 50 * tiles);
  for (Square s : board->getRules().occupiedSquares()) EXPECT_NE(board->getRules().id(s), id);
  EXPECT_EQ(screen_->levelEnds, 0);
  const auto saved = SavedBoard::decode(savedBoard(), [](int) { return true; });
  ASSERT_TRUE(saved.has_value());
  // Mode 1 drops the tiles after the clear, so the equality also shows that the save holds the
  // board after the drop.
  EXPECT_EQ(*saved, board->getRules().grid());
}

TEST_F(BoardNode, TheOnePictureClearOfTheLastTilesEndsTheLevel) {
  Board* board = boardFrom({"A.A"});
  board->findAllIn1Character();
  stepSeconds(1.4f);
  EXPECT_EQ(board->getRemaining(), 0);
  EXPECT_EQ(screen_->levelEnds, 1);
  EXPECT_EQ(board->getFindingType(), Board::FindingNone);
}

TEST_F(BoardNode, AClearWhosePictureALineHasTakenEndsNoLevelAgain) {
  Board* board = boardFrom({"A.A"});
  tap({1, 1});
  tap({1, 3});
  ASSERT_NE(board->getAnimation(), nullptr);
  // The line is still running, so both tiles are on the board and the clear takes them as its
  // targets too.
  ASSERT_EQ(board->findAllIn1Character().size(), 2u);  // the only picture left: the line's
  stepSeconds(1.5f);
  EXPECT_EQ(screen_->levelEnds, 1);
  // Only the match is paid. The line empties both squares first, and the clear then finds nothing
  // to remove: no extra 100 points and no second level end, but its finding type is still reset.
  EXPECT_EQ(GameData::getInstance()->getScore(), 50);
  EXPECT_EQ(board->getFindingType(), Board::FindingNone);
}

TEST_F(BoardNode, AScreenLeavingKeepsTheComboLabelOfTheScreenAfterIt) {
  // Each screen registers its own label, so after two calls the static pointer holds the label of
  // the second one.
  auto screenWithLabel = [](engine::Label*& label) {
    GameScene* screen = RecordingGameScene::create();
    screen->retain();
    label = engine::Label::create();
    screen->addChild(label);
    GameScene::_lblComboX2 = label;
    return screen;
  };
  engine::Label* oldLabel = nullptr;
  engine::Label* newLabel = nullptr;
  GameScene* old = screenWithLabel(oldLabel);
  GameScene* next = screenWithLabel(newLabel);
  old->release();
  stepFrames(1);
  // A leaving screen may clear the pointer only if it still names its own label. Clearing it
  // regardless would take the label from the screen that has already replaced it.
  EXPECT_EQ(GameScene::_lblComboX2, newLabel);
  next->release();
  stepFrames(1);
  EXPECT_EQ(GameScene::_lblComboX2, nullptr);
}

}  // namespace
}  // namespace board_test
