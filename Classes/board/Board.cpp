/*
 * Turns picks, booster calls and frame updates into calls on `rules_`, then copies the resulting
 * ids and states onto the cells through `reflect`. A match spans several frames: `pick` calls
 * `match`, which adds the line, `update` steps it, and `finishMatch` empties the pair and goes on
 * to `book`, which scores, rearranges, ensures and saves. The one-picture clear joins that path at
 * `book` after a delay. `animation_`, `listenerType_` and `findingType_` are the shared state that
 * keeps these flows apart.
 */
#include "board/Board.hpp"

#include "board/Cell.hpp"
#include "board/MatchingAnimation.hpp"
#include "board/SavedBoard.hpp"
#include "data/GameData.hpp"
#include "game-service/GAchievement.hpp"
#include "managers/GSoundMusic.hpp"
#include "managers/GameSettings.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "scenes/GameScene.hpp"

#include <engine/CallFunc.hpp>
#include <engine/Clock.hpp>
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/EaseIn.hpp>
#include <engine/EaseSineIn.hpp>
#include <engine/EaseSineOut.hpp>
#include <engine/FadeIn.hpp>
#include <engine/FadeOut.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/Sequence.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrameCache.hpp>

#include <algorithm>
#include <sstream>

namespace {

// A whole pulse takes 3 * 0.25 + 0.5 + 0.1 = 1.35 seconds, which equals `ClearDelay`. Change one
// of these and the tiles no longer empty just as their pulses end.
constexpr float PulseStep = 0.25f;
constexpr float PulseSettle = 0.5f;
constexpr float PulseHold = 0.1f;
constexpr float RestDuration = 0.1f;

// The pulse of a tile's sprite: 0.9 / 1.3 / 0.9 for a background (0.7 / 1.1 / 0.7 for a
// picture), eased out as a whole, then back to its resting scale eased in, then a pause.
engine::FiniteTimeAction* tilePulse(float low, float high, engine::ActionInterval* rest, float hold) {
  return engine::Sequence::create(
      {engine::EaseSineOut::create(
           engine::Sequence::create({engine::ScaleTo::create(PulseStep, low), engine::ScaleTo::create(PulseStep, high),
                                     engine::ScaleTo::create(PulseStep, low)})),
       engine::EaseSineIn::create(rest), engine::DelayTime::create(hold)});
}

bool hasPictureFrame(int id) {
  return engine::SpriteFrameCache::getInstance()->hasSpriteFrame("char" + std::to_string(id) + ".png");
}

}  // namespace

Board* Board::create() { return engine::createDefault<Board>(); }

Board::~Board() = default;

bool Board::init() {
  engine::log("%s: init begin", TAG);
  if (!Node::init()) return false;
  gameData_ = GameData::getInstance();
  if (!gameData_->load(GameData::FileName)) gameData_->resetGameData();
  rearrangeType_ = gameData_->getRearrangeType();
  comboCount_ = 0;
  animation_ = nullptr;

  const float pitch = engine::Director::getInstance()->getWinSize().width / TileGrid::Columns;
  setContentSize({TileGrid::Columns * pitch, Height});
  for (int r = 0; r < TileGrid::Rows; ++r)
    for (int c = 0; c < TileGrid::Columns; ++c) {
      Cell* cell = Cell::create(this, r, c);
      if (!cell) return false;
      cells_[r][c] = cell;
      cell->setState(CellState::Empty);
    }
  // All squares take their size from the background of square (0, 0), and `restingScale` reads
  // that square too, so this has to wait until the first loop has filled `cells_`.
  const engine::Size blank = cells_[0][0]->getBackground()->getContentSize();
  const float s = restingScale();
  sizeCell_ = {s * blank.width, Cell::RowScale * blank.height};
  for (int r = 0; r < TileGrid::Rows; ++r)
    for (int c = 0; c < TileGrid::Columns; ++c) {
      Cell* cell = cells_[r][c];
      cell->setRestingScales();
      cell->setContentSize(sizeCell_);
      cell->setPosition(pitch / 2 + pitch * c, sizeCell_.height * r + sizeCell_.height / 2);
      cell->getBackground()->setPosition(sizeCell_.width / 2, sizeCell_.height / 2);
      cell->getCharacter()->setPosition(sizeCell_.width / 2, sizeCell_.height / 2);
      addChild(cell);
    }

  // Both calls write to the inner cells through `reflect`, so they come after the grid is
  // complete. `ensure` then reshuffles a board, dealt or restored, that has no joinable pair.
  generate();
  ensure();
  engine::log("%s: init end", TAG);
  return true;
}

void Board::onEnter() {
  Node::onEnter();
  // The board's resume only reaches the squares. Whatever was scheduled on the board before it
  // entered (the delayed level end of an empty board) starts now.
  Node::resume();
  scheduleUpdate();
}

void Board::pause() { eachInnerSquare("pause", &Cell::pause); }
void Board::resume() { eachInnerSquare("resume", &Cell::resume); }
void Board::pauseAndChangeSprite() { eachInnerSquare("pauseAndChangeSprite", &Cell::pauseAndChangeSprite); }
void Board::resumeAndChangeSprite() { eachInnerSquare("resumeAndChangeSprite", &Cell::resumeAndChangeSprite); }

void Board::eachInnerSquare(const char* step, void (Cell::*operation)()) {
  engine::log("%s: %s begin", TAG, step);
  for (int i = 0; i < TileGrid::InnerSquares; ++i) (getCell(TileGrid::innerSquare(i))->*operation)();
  engine::log("%s: %s end", TAG, step);
}

Cell* Board::getCell(int row, int column) const {
  if (!TileGrid::isOnGrid({row, column})) return nullptr;
  return cells_[row][column];
}

float Board::restingScale() const { return cells_[0][0]->restingScale(); }

// ---- tiles of the level ----------------------------------------------------------------------

void Board::generate() {
  const std::string saved = gameData_->getStr_board();
  engine::log("%s: generate begin %s", TAG, saved.c_str());
  if (!saved.empty() && !generateWithStrBoard()) {
    // Not a whole board: the level starts afresh, as if nothing had been saved.
    gameData_->setStr_board("");
    gameData_->configLevelData();
    rearrangeType_ = gameData_->getRearrangeType();
  }
  // Reads the string again instead of testing `saved`: a refused board has just had its string
  // cleared and must be dealt like a new level.
  if (gameData_->getStr_board().empty()) {
    zo::set<LevelStartTime>(gameData_->getTime());
    AnalyticsUtils::trackEvent(PlayEvent{"play_start", zo::get<LaunchCount>()});
    const std::vector<int> pictures = gameData_->getBoard();
    if (!pictures.empty() && pictures.size() < TileGrid::InnerSquares)
      engine::log("%s: the level has %zu pictures, fewer than %d: the default pictures are dealt", TAG, pictures.size(),
                  TileGrid::InnerSquares);
    // A list shorter than 136 is replaced by ids 1 to 34, four of each. A longer one is shuffled
    // whole and its first 136 entries are dealt.
    rules_.deal(pictures, clockSeeded());
    reflect();
  }
  saveBoard();
  engine::log("%s: generate end", TAG);
}

bool Board::generateWithStrBoard() {
  engine::log("Board : generateWithStrBoard");
  const std::string text = gameData_->getStr_board();
  std::string why;
  const auto grid = SavedBoard::decode(text, hasPictureFrame, &why);
  if (!grid) {
    engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag,
                            "%s: the saved board is refused (%s); a new board is dealt", TAG, why.c_str());
    return false;
  }
  std::istringstream entries(text);
  for (std::string entry; std::getline(entries, entry, ',');) engine::log("sub : %s", entry.c_str());
  rules_.restore(*grid);
  reflect();
  return true;
}

void Board::saveBoard() {
  engine::log("Board : saveBoard");
  // An empty board writes nothing here; `countEnds` clears the string for that case, which makes a
  // later `generate` deal afresh.
  if (rules_.remaining() < 1) return;
  const std::string text = SavedBoard::encode(rules_.grid());
  // The line shows the text as built, each entry followed by "," (the stored string drops the last).
  engine::log("Board : saveBoard with str_board = %s,", text.c_str());
  gameData_->setStr_board(text);
  gameData_->save(GameData::FileName);
}

int Board::convertToInt(const std::string& text) {
  int value = 0;
  std::istringstream in(text);
  in >> value;
  return value;
}

// ---- squares and rules -----------------------------------------------------------------------

void Board::setTileState(Square square, CellState state) {
  rules_.setState(square, state);
  reflect(square);
}

void Board::reflect(Square square) {
  Cell* cell = getCell(square);
  if (cell->getId() != rules_.id(square)) cell->setId(rules_.id(square));
  if (cell->getState() != rules_.state(square)) cell->setState(rules_.state(square));
}

void Board::reflect() {
  for (int i = 0; i < TileGrid::InnerSquares; ++i) reflect(TileGrid::innerSquare(i));
}

void Board::dropPick() {
  // The remembered cell is forgotten together with the selected states: once tiles move between
  // squares, it would stand for a different tile.
  if (rules_.dropSelection() > 0) reflect();
  lastCell_ = nullptr;
}

BoardRules::Generator& Board::clockSeeded() {
  // Seeded from the clock; two draws within one microsecond (or under a stopped test clock)
  // go on with the generator instead of repeating the same permutation.
  const auto seed = BoardRules::seedFromMicroseconds(static_cast<std::uint64_t>(engine::Clock::nowMicros()));
  // `lastSeed_` starts at 0, which `seedFromMicroseconds` never returns because it turns 0 into 1,
  // so the first call always seeds the generator.
  if (seed != lastSeed_) {
    generator_.seed(seed);
    lastSeed_ = seed;
  }
  return generator_;
}

// ---- picking and matching --------------------------------------------------------------------

void Board::pick(Cell* cell) {
  const Square square = cell->getSquare();
  // A release counts only on a tile, and only while neither a match line nor the one-picture clear
  // runs, since either is about to take tiles off the board.
  if (!rules_.occupied(square) || listenerType_ == ListenerMatching || findingType_ == FindingOnePicture || animation_)
    return;
  stopHintAnimation();
  setTileState(square, CellState::Selected);
  if (!lastCell_) {
    lastCell_ = cell;
  } else if (lastCell_ == cell) {
    lastCell_ = nullptr;
    setTileState(square, CellState::Normal);
  } else {
    Cell* earlier = lastCell_;
    match(cell, earlier);
    // Cleared whether or not the pair matched, so after a failed attempt the next release starts a
    // new pick.
    lastCell_ = nullptr;
  }
}

std::vector<Cell*> Board::find(Cell* a, Cell* b) const {
  if (!a || !b) return {};
  std::vector<Cell*> path;
  for (Square s : rules_.find(a->getSquare(), b->getSquare())) path.push_back(getCell(s));
  return path;
}

std::vector<Cell*> Board::match(Cell* a, Cell* b) {
  engine::log("%s: match begin", TAG);
  std::vector<Cell*> path = find(a, b);
  if (path.empty()) {
    GSoundMusic::getInstance()->playEffect("negative.wav", false);
    // Null cells and empty squares are skipped: setting an empty square to Normal would make it
    // count as a tile again and raise `remaining()`.
    for (Cell* cell : {a, b})
      if (cell && rules_.occupied(cell->getSquare())) setTileState(cell->getSquare(), CellState::Normal);
  } else {
    // The pair stays occupied in the rules until `finishMatch`. Meanwhile the listener type makes
    // `pick` ignore releases, and the squares are paused.
    listenerType_ = ListenerMatching;
    GSoundMusic::getInstance()->playEffect("positive.wav", false);
    pause();
    animation_ = MatchingAnimation::create(a, b, path);
    addChild(animation_);
  }
  engine::log("%s: match end", TAG);
  return path;
}

void Board::update(float dt) {
  if (!animation_) return;
  animation_->update(dt);
  if (!animation_->isFinished()) return;
  finishMatch();
}

void Board::finishMatch() {
  MatchingAnimation* line = animation_;
  // `applyMatch` changes nothing unless both squares still hold tiles, so its answer decides
  // between scoring the pair and merely tidying up.
  const bool applied = rules_.applyMatch(line->getFirst()->getSquare(), line->getSecond()->getSquare());
  if (applied) line->apply();  // both squares shown empty, their backgrounds at rest
  removeChild(line, true);
  // Must be null before `book` runs, because `ensure` refuses to reshuffle while a line is set.
  animation_ = nullptr;
  resume();
  if (!applied) {
    engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag,
                            "%s: a match line ended on an empty square; nothing is scored", TAG);
    dropPick();
    listenerType_ = ListenerTapped;
    return;
  }
  book(MatchScore, true);
}

void Board::book(int points, bool pair) {
  if (pair) quickMatchRun();
  gameData_->setScore(gameData_->getScore() + points);
  zo::set<LastMatchTime>(gameData_->getTime());
  engine::log("Board : remaining cell : %d", rules_.remaining());
  if (rules_.remaining() < 1) {
    levelCleared();
  } else {
    // The order matters: compacting can close the last open path, so `ensure` counts afterwards,
    // and the save then stores the settled layout.
    rearrange();
    ensure();
    saveBoard();
  }
  if (pair) {
    listenerType_ = ListenerTapped;
    GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Score));
  }
}

void Board::quickMatchRun() {
  if (!gameData_->getIsCheckCombo()) {
    // The first match of the game starts the clock.
    gameData_->setIsCheckCombo(true);
    gameData_->setTimeCombo(0.0f);
    return;
  }
  engine::log("timeCombo: %f", gameData_->getTimeCombo());
  int n = comboCount_;
  // With `comboCount_` at 0, a second match within 5 seconds sets it to 1, shows "COMBO X2" and
  // passes 2 to the game data; a third in time shows "COMBO X3" and passes 3.
  if (gameData_->getTimeCombo() < ComboWindow) {
    comboCount_ = n + 1;
    if (engine::Label* label = GameScene::_lblComboX2) {
      label->setString("COMBO X" + std::to_string(n + 2));
      label->setTextColor(engine::Color4B(255, 0, 0, 255));
      label->enableOutline(engine::Color4B(0, 255, 0, 255));
      // The text comes up, grows, fades and settles back.
      label->stopAllActions();
      // The sequence lasts 2.1 seconds, so a quick match can interrupt it. Opacity and scale are
      // put back by hand, as the stopped actions leave them wherever they were.
      label->setOpacity(0);
      label->setScale(1.0f);
      label->runAction(engine::Sequence::create({engine::FadeIn::create(0.5f),
                                                 engine::EaseIn::create(engine::ScaleTo::create(0.7f, 1.5f), 0.7f),
                                                 engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.7f, 1.0f)}));
    }
    n = n + 1;
  } else if (n >= 1) {
    // A match after the window ends the run; the game data then receives 1, for this match alone.
    comboCount_ = 0;
    n = 0;
  }
  gameData_->setComboCount(n + 1);
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Combo));
  // Restarted on each match, so the window is measured from the previous match and not from the
  // start of the run.
  gameData_->setTimeCombo(0.0f);
}

void Board::levelCleared() {
  if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->goToNextLevelScene();
  else
    engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag, "%s: board cleared outside a play screen", TAG);
}

// ---- upkeep ----------------------------------------------------------------------------------

void Board::rearrange() {
  engine::log("%s: rearrange begin", TAG);
  dropPick();
  if (rearrangeType_ == 0) engine::log("rearrange NORMAL");
  // Mode 3, for example, packs each row towards column 1: tiles in columns 2 and 5 end up in
  // columns 1 and 2, in the same order. Mode 0 moves nothing.
  rules_.rearrange(rearrangeType_);
  reflect();
  engine::log("%s: rearrange end", TAG);
}

// `BoardRules::ensure` calls these steps in the order counting, counted, shuffling, shuffled, and
// returns after `counted` once the count is not 0. The object lives only for one call of
// `Board::ensure`, so its reference to the board stays valid.
class Board::EnsureSteps final : public BoardRules::EnsureObserver {
 public:
  explicit EnsureSteps(Board& board) : board_(board) {}

  bool wantsFirstPairs() const override { return logsCountPairs(); }
  void counting() override { board_.countBegins(); }
  void counted(int, const BoardRules::PairLog& firstPairs) override { board_.countEnds(firstPairs); }
  void shuffling() override {
    // Reseeded from the clock for every reshuffle, as the booster's.
    board_.clockSeeded();
    // The rules remove odd tiles just before this step and may have emptied the board; the closing
    // step with its save is then skipped.
    reshuffling_ = board_.shuffleBegins();
  }
  void shuffled() override {
    if (reshuffling_) board_.shuffleEnds();
    if (++rounds_ % 1000 == 0)
      engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag, "%s: ensure has reshuffled %d times", TAG,
                              rounds_);
  }

 private:
  Board& board_;
  bool reshuffling_ = false;
  int rounds_ = 0;
};

bool Board::logsCountPairs() { return engine::isLoggable(engine::LogPriority::Debug); }

void Board::countBegins() { engine::log("%s: count begin", TAG); }

void Board::countEnds(const BoardRules::PairLog& firstPairs) {
  // The rules count an empty board as 1, which ends the ensure loop. Clearing the string here
  // keeps the emptied board from being restored later.
  if (rules_.remaining() < 1) {
    gameData_->setStr_board("");
    gameData_->save(GameData::FileName);
    return;
  }
  for (int i = 0; i < firstPairs.size; ++i)
    engine::log("%s: count (%d, %d) -> (%d, %d)", TAG, firstPairs.pairs[i].first.row, firstPairs.pairs[i].first.column,
                firstPairs.pairs[i].second.row, firstPairs.pairs[i].second.column);
  engine::log("%s: count end", TAG);
}

// Runs the same log and save steps as the ensure loop. An empty board answers 1, so 0 means that
// tiles are left but no two can be joined.
int Board::count() {
  countBegins();
  BoardRules::PairLog first;
  const int pairs = rules_.count(logsCountPairs() ? &first : nullptr);
  countEnds(first);
  return pairs;
}

void Board::deleteCharacter() {
  dropPick();
  // Each picture with an odd number of tiles loses its first one, counted row by row from row 1:
  // five tiles become four, and the rest can be paired off.
  if (rules_.deleteCharacter() > 0) reflect();
}

void Board::shuffle() {
  // The line holds the cells of its pair, and `finishMatch` empties those squares, so other tiles
  // moved there would be lost.
  if (animation_) {
    engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag, "%s: no shuffle while a match line is drawn",
                            TAG);
    return;
  }
  if (!shuffleBegins()) return;
  rules_.shuffle(clockSeeded());
  reflect();
  shuffleEnds();
}

bool Board::shuffleBegins() {
  engine::log("%s: shuffle begin", TAG);
  engine::log("%d: remain begin", rules_.remaining());
  if (rules_.remaining() == 0) {
    // The level end waits instead of running at once: during `init` the board has no parent yet,
    // and `levelCleared` needs the play scene as its parent.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(EmptyBoardDelay), engine::CallFunc::create([this] { levelCleared(); })}));
    return false;
  }
  // Unlike `dropPick` this does not redraw, because `shuffle` and `ensure` both call `reflect`
  // once the tiles have moved.
  rules_.dropSelection();
  lastCell_ = nullptr;
  return true;
}

void Board::shuffleEnds() {
  engine::log("%s: shuffle end", TAG);
  stopHintAnimation();
  saveBoard();
}

void Board::ensure() {
  engine::log("%s: ensure begin", TAG);
  // The line's pair still counts as tiles, and a reshuffle could move it. `book` calls `ensure`
  // again after the match if tiles are left.
  if (animation_) {
    engine::logWithPriority(engine::LogPriority::Warn, engine::kLogTag, "%s: no reshuffle while a match line is drawn",
                            TAG);
  } else {
    EnsureSteps steps(*this);
    // `EnsureSteps` seeds the generator from the clock before each reshuffle.
    rules_.ensure(generator_, &steps);
    reflect();
  }
  engine::log("%s: ensure end", TAG);
}

std::vector<Cell*> Board::find() const {
  engine::log("%s: find begin", TAG);
  const auto pair = rules_.hint();
  std::vector<Cell*> cells;
  if (pair) {
    engine::log("%s: find (%d, %d) -> (%d, %d)", TAG, pair->first.row, pair->first.column, pair->second.row,
                pair->second.column);
    cells = {getCell(pair->first), getCell(pair->second)};
  }
  engine::log("%s: find end", TAG);
  return cells;
}

void Board::restScales(Cell* cell) {
  const float s = cell->restingScale();
  // The background is stretched to s by `RowScale`, while the picture keeps its proportions at the
  // smaller of the two: with s = 2 it rests at 1.5, with s = 1.2 at 1.2.
  cell->getBackground()->runAction(engine::ScaleTo::create(RestDuration, s, Cell::RowScale));
  cell->getCharacter()->runAction(engine::ScaleTo::create(RestDuration, std::min(s, Cell::RowScale)));
}

void Board::stopHintAnimation() {
  engine::log("%s: stopHintAnimation begin", TAG);
  for (Square s : rules_.occupiedSquares()) {
    Cell* cell = getCell(s);
    // Resting tiles are passed over. On the others, a stopped action leaves the sprite at whatever
    // scale it had reached, so `restScales` brings it back.
    if (cell->getBackground()->getNumberOfRunningActions() == 0 &&
        cell->getCharacter()->getNumberOfRunningActions() == 0)
      continue;
    cell->getBackground()->stopAllActions();
    cell->getCharacter()->stopAllActions();
    restScales(cell);
  }
  engine::log("%s: stopHintAnimation end", TAG);
}

// Draws a tile, not a picture, so a picture with four tiles left is twice as likely to come up as
// one with two.
int Board::randomId() const { return rules_.randomId(static_cast<unsigned>(std::rand())); }

std::vector<Cell*> Board::findAllIn1Character() {
  dropPick();
  findingType_ = FindingOnePicture;
  const int id = randomId();
  std::vector<Cell*> targets;
  for (Square s : rules_.occupiedSquares())
    if (rules_.id(s) == id) targets.push_back(getCell(s));
  // Happens only on an empty board, where `randomId` answers the id of an empty square. The flag
  // is taken back because no `clearPicture` will follow to reset it.
  if (targets.empty()) {
    findingType_ = FindingNone;
    return targets;
  }
  const float s = restingScale();
  for (Cell* cell : targets) {
    cell->getBackground()->runAction(
        tilePulse(0.9f, 1.3f, engine::ScaleTo::create(PulseSettle, s, Cell::RowScale), PulseHold));
    cell->getCharacter()->runAction(
        tilePulse(0.7f, 1.1f, engine::ScaleTo::create(PulseSettle, std::min(s, Cell::RowScale)), PulseHold));
  }
  // One step for the whole picture, on the board: the tiles are taken by picture, wherever the
  // rearrangements have put them, and nothing that stops the pulses can cancel it.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(ClearDelay), engine::CallFunc::create([this, id] { clearPicture(id); })}));
  return targets;
}

void Board::clearPicture(int id) {
  // The clear puts itself off until the line is gone. `findingType_` stays set meanwhile, so
  // `pick` cannot start another line.
  if (animation_) {
    // A line started before the clear is still drawing: its tiles go first.
    scheduleOnce([this, id](float) { clearPicture(id); }, 0.0f, "onePictureClear");
    return;
  }
  dropPick();
  const int removed = rules_.removePicture(id);
  // A match line may have taken the picture's last tiles meanwhile: nothing has changed, and
  // an emptied board has already ended the level.
  if (removed > 0) {
    reflect();
    // Each tile earns what a matched pair does, so clearing four gives 200. Passing `false` leaves
    // the combo run, the listener type and the score achievements alone.
    book(MatchScore * removed, false);
  }
  // Reset even when nothing was removed; otherwise `isBusy` would stay true and `pick` would go on
  // ignoring releases.
  findingType_ = FindingNone;
}
