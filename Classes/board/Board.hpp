#pragma once

#include "board/BoardRules.hpp"
#include "board/Square.hpp"

#include <engine/Node.hpp>
#include <engine/Size.hpp>

#include <array>
#include <string>
#include <vector>

class Cell;
class GameData;
class MatchingAnimation;

// The playing field of a level: an engine node holding the 10 x 19 squares (`Cell`), whose
// inner 8 x 17 hold the tiles. `BoardRules` holds the board's contents and applies every rule
// (a pick, a match, a rearrangement, the ensure loop, a reshuffle, the one-picture clear); the
// board calls them and then shows the result on its squares, which only display what they are
// given. Around the rules the board runs the pick-and-release logic, drives the match line,
// books what leaves the board (score, quick-match run, achievements, saving), keeps the
// saved-board string of "gamedata.json" up to date, and writes the log lines.
//
// The board's own node is never paused: `pause` and `resume` only stop the squares taking new
// touches, so the board's update (which finishes a running match line) goes on under dialogs.
class Board : public engine::Node {
 public:
  static constexpr const char* TAG = "Board";

  // `findingType`: 1 while the one-picture clear runs.
  using Finding_Type = int;
  static constexpr Finding_Type FindingNone = 0;
  static constexpr Finding_Type FindingOnePicture = 1;
  // `listenerType`: 3 while a match line is drawn; 1 after a match and after a tap on the play
  // screen; 2 when the play screen has created the board; 0 before.
  using Listener_Type = int;
  static constexpr Listener_Type ListenerNone = 0;
  static constexpr Listener_Type ListenerTapped = 1;
  static constexpr Listener_Type ListenerCreated = 2;
  static constexpr Listener_Type ListenerMatching = 3;

  static constexpr float Height = 340.0f;
  static constexpr int MatchScore = 50;
  static constexpr float ComboWindow = 5.0f;
  // The one-picture clear empties its tiles this long after it starts (the pulses' length).
  static constexpr float ClearDelay = 1.35f;
  // A reshuffle of an empty board ends the level this long afterwards.
  static constexpr float EmptyBoardDelay = 1.0f;

  static Board* create();
  Board() = default;
  ~Board() override;

  bool init() override;
  void onEnter() override;
  void resume() override;
  void pause() override;
  void update(float dt) override;

  virtual Finding_Type getFindingType() const { return findingType_; }
  virtual void setFindingType(Finding_Type type) { findingType_ = type; }
  virtual Listener_Type getListenerType() const { return listenerType_; }
  virtual void setListenerType(Listener_Type type) { listenerType_ = type; }
  virtual Cell* getLastCell() const { return lastCell_; }
  virtual void setLastCell(Cell* cell) { lastCell_ = cell; }
  virtual engine::Size getSizeCell() const { return sizeCell_; }
  virtual void setSizeCell(const engine::Size& size) { sizeCell_ = size; }

  // Tiles of the level: restored from the saved-board string, or dealt afresh.
  void generate();
  // Restores the saved-board string; false (nothing changed) when it is not a whole board.
  bool generateWithStrBoard();
  // Writes the saved-board string and saves the game, while a tile is left.
  void saveBoard();
  // A decimal integer from the start of `text` (blanks skipped, optional sign), 0 if none.
  static int convertToInt(const std::string& text);

  void pauseAndChangeSprite();
  void resumeAndChangeSprite();

  // The path joining two squares (first a, last b), or an empty list.
  std::vector<Cell*> find(Cell* a, Cell* b) const;
  // A match attempt: a is the square just released, b the square picked before it.
  std::vector<Cell*> match(Cell* a, Cell* b);

  void rearrange();
  int count();
  void deleteCharacter();
  // Moves every tile to another square (a single-cycle permutation); with no tile left, ends
  // the level a second later. Refused while a match line is drawn.
  void shuffle();
  void ensure();
  // The hint: the first joinable pair, or an empty list.
  std::vector<Cell*> find() const;
  void stopHintAnimation();
  // Starts the one-picture clear; answers the squares being cleared.
  std::vector<Cell*> findAllIn1Character();
  int randomId() const;

  // What the play screen asks.
  Cell* getCell(int row, int column) const;
  Cell* getCell(Square square) const { return getCell(square.row, square.column); }
  const BoardRules& getRules() const { return rules_; }
  int getRemaining() const { return rules_.remaining(); }
  int getComboCount() const { return comboCount_; }
  MatchingAnimation* getAnimation() const { return animation_; }
  // Whether boosters must wait: a match line is drawn or the one-picture clear runs.
  bool isBusy() const { return animation_ != nullptr || findingType_ == FindingOnePicture; }
  // Horizontal scale of a square's background at rest (the picture rests at min(s, 1.5)).
  float restingScale() const;

 private:
  friend class Cell;
  // The board's part in the rules' ensure loop: log lines, reshuffle booking, saving.
  class EnsureSteps;

  // The square's release, after its log lines: select, unselect or try a match.
  void pick(Cell* cell);
  // Sets a tile's state in the rules and shows it.
  void setTileState(Square square, CellState state);
  // Shows the rules' contents on one square, or on every inner square, where they differ.
  void reflect(Square square);
  void reflect();
  // Forgets the pick: selected tiles go back to normal.
  void dropPick();
  void finishMatch();
  void clearPicture(int id);
  // Tiles have left the board: a matched pair, or the tiles of the one-picture clear. Books
  // them in one place: the quick-match run (a pair only), the points (50 a pair, 50 a tile of
  // the clear), the time of the match; then the level ends, or the board is rearranged, kept
  // solvable and saved; a pair ends with the listener type and the score achievements.
  void book(int points, bool pair);
  void quickMatchRun();
  void levelCleared();
  // The count's log lines around the rules' count (with the first pairs it gathered), and the
  // empty board's saved game. The first ten joinable pairs are logged: they are gathered only
  // while the log writes debug lines.
  static bool logsCountPairs();
  void countBegins();
  void countEnds(const BoardRules::PairLog& firstPairs);
  // The reshuffle's booking around the rules' shuffle. `shuffleBegins` answers false for an
  // empty board, whose level ends a second later instead.
  bool shuffleBegins();
  void shuffleEnds();
  BoardRules::Generator& clockSeeded();
  void restScales(Cell* cell);
  // Runs a square operation on the 136 inner squares, between "<step> begin" / "end" lines.
  void eachInnerSquare(const char* step, void (Cell::*operation)());

  Finding_Type findingType_ = FindingNone;
  Listener_Type listenerType_ = ListenerNone;
  Cell* lastCell_ = nullptr;
  engine::Size sizeCell_;
  int comboCount_ = 0;
  int rearrangeType_ = 0;
  MatchingAnimation* animation_ = nullptr;  // a child while it runs
  std::array<std::array<Cell*, TileGrid::Columns>, TileGrid::Rows> cells_{};
  GameData* gameData_ = nullptr;

  BoardRules rules_;
  BoardRules::Generator generator_;
  BoardRules::Generator::result_type lastSeed_ = 0;
};
