#pragma once

#include "board/CellState.hpp"
#include "board/Square.hpp"

#include <engine/Node.hpp>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class Board;

// One square of the board: a background sprite ("item_blank.png", child 0, z 1) and the tile's
// picture ("char<id>.png", child 1, z 2), a state and its own touch listener through which the
// player picks tiles. Tiles move between squares only as contents (`swap`); the squares never
// move. A square shows what it is given: the board's rules hold the contents, and the board
// passes a release on to them and shows their result on its squares.
class Cell : public engine::Node {
 public:
  static constexpr const char* TAG = "Cell";
  static constexpr const char* BackgroundFrame = "item_blank.png";
  // Background opacity of a selected square, and of any other.
  static constexpr std::uint8_t SelectedOpacity = 50;
  static constexpr std::uint8_t NormalOpacity = 255;
  // Fixed priority of the squares' touch listeners (after the screens' scene-graph listeners).
  static constexpr int TouchPriority = 10;

  static Cell* create(Board* board, int row, int column);
  ~Cell() override;

  void onEnter() override;
  void onExit() override;
  // Clear / set the square's own `paused` flag only: a paused square claims no touch.
  void resume() override;
  void pause() override;
  bool init() override;

  void addListener();

  int getId() const { return id_; }
  int getRow() const { return row_; }
  int getColumn() const { return column_; }
  CellState getState() const { return state_; }
  Square getSquare() const { return {row_, column_}; }
  engine::Sprite* getBackground() const { return background_; }
  engine::Sprite* getCharacter() const { return character_; }

  // Stores the picture and shows its frame "char<id>.png".
  void setId(int id);
  // Stores the state and shows it: selected squares are dimmed, empty ones invisible.
  void setState(CellState state);
  // Stores the state and shows the square exactly when it is not empty, leaving the
  // background's opacity as it is.
  void updateState(CellState state);
  void pauseAndChangeSprite();
  void resumeAndChangeSprite();
  // Exchanges the tile contents (id and state) of two squares; everything else stays.
  void swap(Cell* other);

  // The background rests at (s, 1.5) and the picture at min(s, 1.5), where s fits the
  // background into a column of the board: (window width / 19) / (background width + 1).
  static constexpr float RowScale = 1.5f;
  float restingScale() const;
  void setRestingScales();

 private:
  Cell(Board* board, int row, int column) : board_(board), row_(row), column_(column) {}
  void showState();
  void showPicture();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  Board* board_;  // the owner, not retained
  int row_;
  int column_;
  bool touchPaused_ = false;  // the square's own pause: no new touches
  int id_ = -1;
  CellState state_ = CellState::Empty;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* character_ = nullptr;
  engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
