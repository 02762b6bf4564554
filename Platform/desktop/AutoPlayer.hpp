#pragma once

// The automatic player of `pairo --levels N`: at a human pace (one tap every `TapInterval` of
// game time) it plays the board by the hint's pairs, moves on through the screens and presses
// each dialog's way forward, until N levels have ended (won or lost).

#include <string>
#include <vector>

namespace engine {
class Node;
}
class Board;

namespace desktop {

class AutoPlayer {
 public:
  static constexpr double TapInterval = 0.35;

  explicit AutoPlayer(int levels) : levels_(levels) {}

  /// After each frame; `levelsEnded` counts the levels won or lost so far.
  void update(double time, int levelsEnded);
  bool done() const { return done_; }

  /// One step of play on the running board: the hint pair's next tile; false when there is no
  /// board to play or it is busy.
  bool playPair();
  static Board* board();
  /// The shown buttons (engine buttons and control buttons) below `root`, in visit order.
  static std::vector<engine::Node*> shownButtons(engine::Node* root);

 private:
  bool pressDialog();
  bool pressScreen(const std::string& screen);

  int levels_;
  bool firstTapped_ = false;  // the hint pair's first tile is tapped, its second is next
  double nextTap_ = 0;
  bool done_ = false;
};

}  // namespace desktop
