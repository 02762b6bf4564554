#pragma once

/// Pops the screen name it pushed, once.
class ScreenTracker {
 public:
  virtual ~ScreenTracker() = default;
  virtual void pop() = 0;
};
