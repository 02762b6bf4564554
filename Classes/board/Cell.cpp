/*
 * Shows one square's picture and state, and turns a tap on it into a pick on the board. The
 * listener lives from onEnter to onExit: the began handler decides whether the square claims a
 * touch, and the ended handler passes the square to Board::pick. No matching is decided here.
 */
#include "board/Cell.hpp"

#include "board/Board.hpp"
#include "board/TileGrid.hpp"
#include "managers/GSoundMusic.hpp"

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Log.hpp>
#include <engine/Sprite.hpp>
#include <engine/Touch.hpp>

#include <algorithm>
#include <new>
#include <string>

namespace {

std::string pictureFrame(int id) { return "char" + std::to_string(id) + ".png"; }

}  // namespace

Cell* Cell::create(Board* board, int row, int column) {
  auto* cell = new (std::nothrow) Cell(board, row, column);
  if (cell && cell->init()) {
    cell->autorelease();
    return cell;
  }
  delete cell;
  return nullptr;
}

// The listener's callbacks capture `this`, so it must not outlive the square. onExit nulls the
// pointer, so a listener already removed there is not removed twice.
Cell::~Cell() {
  if (listener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
}

bool Cell::init() {
  if (!Node::init()) return false;
  background_ = engine::Sprite::createWithSpriteFrameName(BackgroundFrame);
  if (!background_) background_ = engine::Sprite::create();  // the missing frame was logged
  character_ = engine::Sprite::create();
  if (!background_ || !character_) return false;
  // The bounding box tested in onTouchBegan is built from this size.
  setContentSize(background_->getContentSize());
  setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  addChild(background_, 1);
  addChild(character_, 2);
  return true;
}

void Cell::onEnter() {
  Node::onEnter();
  addListener();
}

void Cell::onExit() {
  Node::onExit();
  if (listener_) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
  }
}

void Cell::resume() { touchPaused_ = false; }

void Cell::pause() { touchPaused_ = true; }

void Cell::addListener() {
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Entering again must not leave two listeners, or one tap would pick twice.
  if (listener_) dispatcher->removeEventListener(listener_);
  listener_ = engine::EventListenerTouchOneByOne::create();
  // Vertically neighbouring squares share an edge: a touch exactly on it would be claimed by
  // both, and one tap would pick two tiles (and could match them). The square that claims a
  // touch keeps it.
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
  listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
  dispatcher->addEventListenerWithFixedPriority(listener_, TouchPriority);
}

void Cell::setId(int id) {
  id_ = id;
  showPicture();
}

void Cell::setState(CellState state) {
  state_ = state;
  showState();
}

void Cell::updateState(CellState state) {
  state_ = state;
  setVisible(state != CellState::Empty);
}

// Hides only the picture; the background stays. The id may change meanwhile, since
// resumeAndChangeSprite reloads the frame from id_.
void Cell::pauseAndChangeSprite() {
  character_->setVisible(false);
  pause();
}

void Cell::resumeAndChangeSprite() {
  showPicture();
  character_->setVisible(true);
  resume();
}

// Both values are saved first because the setters overwrite them; going through the setters also
// redraws both squares.
void Cell::swap(Cell* other) {
  if (!other || other == this) return;
  const int id = id_;
  const CellState state = state_;
  setId(other->id_);
  setState(other->state_);
  other->setId(id);
  other->setState(state);
}

// The extra 1 keeps neighbours from touching: with a 950 wide window and a 49 wide background, the
// pitch is 50 and the scale 1, leaving one unit free.
float Cell::restingScale() const {
  const float pitch = engine::Director::getInstance()->getWinSize().width / TileGrid::Columns;
  return pitch / (background_->getContentSize().width + 1);
}

void Cell::setRestingScales() {
  const float s = restingScale();
  background_->setScale(s, RowScale);
  // The picture scales uniformly to keep its proportions, while the background may stretch.
  character_->setScale(std::min(s, RowScale));
}

void Cell::showState() {
  background_->setOpacity(state_ == CellState::Selected ? SelectedOpacity : NormalOpacity);
  setVisible(state_ != CellState::Empty);
}

void Cell::showPicture() { character_->setSpriteFrame(pictureFrame(id_)); }

bool Cell::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (touchPaused_ || state_ == CellState::Empty || !board_) return false;
  // The bounding box is in the parent's coordinates, hence the conversion into the board's space.
  if (!getBoundingBox().containsPoint(board_->convertToNodeSpace(touch->getLocation()))) return false;
  GSoundMusic::getInstance()->playEffect("click.wav", false);
  return true;
}

// Runs only for a touch claimed in onTouchBegan. The position is not tested again, so a finger
// that slid off still picks this square.
void Cell::onTouchEnded(engine::Touch*, engine::Event*) {
  engine::log("%s: touchEnded row = %d col = %d", TAG, row_, column_);
  engine::log("listener type : %d", board_->getListenerType());
  board_->pick(this);
}
