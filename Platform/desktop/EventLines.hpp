#pragma once

// The runner's readable account of a game, one line per event that matters, as the game goes:
// a screen entered, a dialog shown or hidden, a level won or lost with its score, an ad asked
// for and how it ended, an analytics event, a file written. Read after every frame from the
// running scene, the host's transcript and the engine's write counts; a summary at the end.

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace desktop {

class EventLines {
 public:
  static constexpr double FileLineInterval = 5.0;

  /// Lines go to `out`; `writable` is the game's writable folder ("/" at the end).
  EventLines(std::ostream& out, std::string writable);

  /// After each frame, at `time` seconds of game time.
  void afterFrame(double time);
  /// A line of the runner's own (script steps, background, foreground).
  void note(double time, const std::string& text);
  std::string summary() const;

  int levelsWon() const { return levelsWon_; }
  int levelsLost() const { return levelsLost_; }
  const std::string& screen() const { return screen_; }

 private:
  void line(double time, const std::string& text);
  void readTranscript(double time);
  void readFiles(double time);

  std::ostream& out_;
  std::string writable_;
  std::string screen_;
  std::map<const void*, std::string> dialogs_;
  long long nextSeq_ = 0;
  struct FileWrites {
    int count = 0;     // writes seen
    int reported = 0;  // writes when the last line was printed
    double lineTime = 0;
  };
  std::map<std::string, FileWrites> writes_;
  std::map<std::string, int> eventCounts_;
  std::vector<std::string> screens_;
  int levelsWon_ = 0;
  int levelsLost_ = 0;
  int adsAsked_ = 0;
  int lines_ = 0;
};

}  // namespace desktop
