/*
 * Plays by looking at the running scene once per frame and sending at most one tap when the
 * interval has passed. A dialog on top comes before the screen beneath it; on the game screen the
 * board's hint picks the tiles, elsewhere a table names the button to press. Only `nextTap_`,
 * `firstTapped_` and `done_` carry over between frames, everything else is looked up afresh.
 */
#include "AutoPlayer.hpp"

#include "SceneQuery.hpp"

#include "board/Board.hpp"
#include "board/Cell.hpp"

#include <zo/ui/Dialog.hpp>

#include <engine/Button.hpp>
#include <engine/ControlButton.hpp>
#include <engine/Director.hpp>
#include <engine/Scene.hpp>

#include <functional>
#include <vector>

namespace desktop {

namespace {

// The way forward of each dialog and screen the player meets: a button by name, else by its place
// among the shown buttons in visit order (-1 the last).
struct Forward {
  const char* owner;
  const char* name;
  int place;
};
constexpr Forward kForward[] = {
    {"LevelCompleteDialog", "btnNextLevel", -1},
    {"GameOverDialog", "btnRematch", -1},
    {"ReviveDialog", "btnRestart", 0},
    {"LuckyDealDialog", "btnNo", -1},
    {"LuckyGiftDialog", "btnNo", -1},
    {"WatchAdsDialog", "btnWatchAds", 0},
    {"PauseDialog", "btnResume", 0},
    {"PopupDialog", "okButton", 0},
    {"ShopDialog", "btnClose", -1},
    {"AppRateDialog", "btnClose", -1},
    {"FeedBackDialog", "okButton", -1},
    {"SettingDialog", "btnClose", -1},
    {"BoosterScene", "btnPlay", 2},
    {"MainScene", "btnPlay", 0},
};

}  // namespace

std::vector<engine::Node*> AutoPlayer::shownButtons(engine::Node* root) {
  std::vector<engine::Node*> buttons;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    // A hidden node hides all below it, so the whole branch is left out.
    if (!node->isVisible()) return;
    if (dynamic_cast<engine::Button*>(node) || dynamic_cast<engine::ControlButton*>(node)) {
      buttons.push_back(node);
      // The walk does not go inside a button, so one nested in another is not counted and does not
      // shift the places used by `kForward`.
      return;
    }
    for (engine::Node* child : node->getChildren()) walk(child);
  };
  walk(root);
  return buttons;
}

namespace {

// The way forward of `owner` (a dialog or a screen's root); null when it has none to press.
engine::Node* forwardOf(engine::Node* owner) {
  const std::string kind = SceneQuery::className(owner);
  for (const Forward& f : kForward) {
    if (kind != f.owner) continue;
    // A named button that exists but is hidden does not count; the place among the shown buttons
    // then decides.
    if (engine::Node* named = SceneQuery::find(f.name, owner); named && SceneQuery::isShown(named)) return named;
    const auto buttons = AutoPlayer::shownButtons(owner);
    if (buttons.empty()) return nullptr;
    const int n = static_cast<int>(buttons.size());
    // A negative place counts from the end: with 3 buttons, -1 gives index 2. A place beyond the
    // list, such as 2 with only 2 buttons, gives null.
    const int at = f.place < 0 ? n + f.place : f.place;
    return at >= 0 && at < n ? buttons[at] : nullptr;
  }
  return nullptr;
}

}  // namespace

Board* AutoPlayer::board() {
  std::function<Board*(engine::Node*)> walk = [&](engine::Node* node) -> Board* {
    if (auto* b = dynamic_cast<Board*>(node)) return b;
    for (engine::Node* child : node->getChildren()) {
      if (Board* b = walk(child)) return b;
    }
    return nullptr;
  };
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene ? walk(scene) : nullptr;
}

bool AutoPlayer::playPair() {
  Board* b = board();
  if (!b || b->isBusy() || b->getRemaining() == 0) return false;
  // The hint is asked for again at each tap, so the second tap relies on the board still giving
  // the same pair after the first.
  const auto pair = b->getRules().hint();
  if (!pair) return false;
  const Square target = firstTapped_ ? pair->second : pair->first;
  Cell* cell = b->getCell(target);
  if (!cell) return false;
  SceneQuery::tapNode(cell);
  firstTapped_ = !firstTapped_;
  return true;
}

bool AutoPlayer::pressDialog() {
  zo::ui::Dialog* dialog = SceneQuery::topDialog();
  if (!dialog) return false;
  // Returning true makes `update` wait a full interval before it looks again.
  if (!dialog->isActive()) return true;  // growing or shrinking: wait
  if (engine::Node* button = forwardOf(dialog)) return SceneQuery::tapNode(button);
  dialog->hide();  // nothing known to press: the player closes it
  return true;
}

bool AutoPlayer::pressScreen(const std::string& screen) {
  if (screen == "GameScene") return playPair();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return false;
  engine::Node* button = forwardOf(scene->getChildren().front());
  return button && SceneQuery::tapNode(button);
}

void AutoPlayer::update(double time, int levelsEnded) {
  if (done_) return;
  // With `levels_` at 0 the player is done on its first update, before any tap.
  if (levelsEnded >= levels_) {
    done_ = true;
    return;
  }
  if (time < nextTap_ || SceneQuery::inTransition()) return;
  const std::string screen = SceneQuery::currentScreen();
  if (screen.empty() || screen == "LoadingScene") return;
  if (SceneQuery::topDialog()) {
    // A dialog breaks off a pair half tapped, so play starts again with a first tile afterwards.
    firstTapped_ = false;
    if (pressDialog()) nextTap_ = time + TapInterval;
    return;
  }
  // After a tap at 10.00 s the next comes at 10.35 s at the earliest. When nothing could be
  // pressed `nextTap_` stays as it was, and the next frame tries again.
  if (pressScreen(screen)) nextTap_ = time + TapInterval;
}

}  // namespace desktop
