#pragma once

// A scripted session of `pairo --script FILE`: one step per line ('#' starts a comment), run in
// order after each frame; a waiting step holds the ones after it.
//
//   wait SECONDS                      game time passes
//   wait-screen NAME [SECONDS]        until the running screen's class is NAME (default 30 s)
//   wait-dialog NAME [SECONDS]        until the top dialog's class is NAME
//   wait-node NAME [SECONDS]          until a node NAME (or path a/b/c) is shown
//   tap NAME                          a node by name or path, at its centre
//   tap-button CLASS N                the N-th shown button (from 1, in visit order) of the top
//                                     dialog or the screen whose class is CLASS
//   dismiss CLASS N                   from now on, whenever the top dialog is CLASS, press its N-th
//                                     shown button (dialogs that come by themselves, such as gifts)
//   tap-square ROW COLUMN             a square of the board
//   play-pair                         the hint's pair on the board (two taps)
//   back | background | foreground
//   host-event TAG MESSAGE            the host delivers an event now
//   host-rule JSON                    a host script rule (Platform/host/README.md)
//   host-configure PLUGIN JSON        a plugin simulator's knobs
//   expect-screen NAME                checks; a failed check is reported and the run exits 1
//   expect-dialog NAME                ("none" for no dialog)
//   expect-text NAME TEXT
//   expect-file FILE MEMBER VALUE     a member of a JSON file of the writable folder, as text
//   quit

#include "AutoPlayer.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace desktop {

class EventLines;

class Script {
 public:
  struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;  // after the verb
    std::string rest;                // the text after the verb, as written
  };
  /// What a step may ask of the run.
  struct Hooks {
    std::function<void()> background;
    std::function<void()> foreground;
  };

  /// Reads the file; false (and the reason in `error`) when it cannot be read or a line is not
  /// a step.
  bool load(const std::string& path, std::string& error);
  bool parse(const std::string& text, std::string& error);

  /// Runs the steps due after a frame at `time`.
  void update(double time, const std::string& writable, EventLines& lines, const Hooks& hooks);
  bool done() const { return next_ >= steps_.size() || quit_; }
  int failures() const { return failures_; }

 private:
  bool runStep(const Step& step, double time, const std::string& writable, EventLines& lines, const Hooks& hooks);
  void fail(const Step& step, double time, EventLines& lines, const std::string& why);

  void dismissDialogs(double time, EventLines& lines);
  bool tapButton(engine::Node* owner, int index);

  std::vector<Step> steps_;
  std::map<std::string, int> dismiss_;
  double nextDismiss_ = 0;
  std::size_t next_ = 0;
  double stepStarted_ = -1;
  AutoPlayer pairPlayer_{1};
  int pairTaps_ = 0;
  int failures_ = 0;
  bool quit_ = false;
};

}  // namespace desktop
