#pragma once

/// The shop's parameter record: the tab to open.
struct Shop {
  static constexpr int Gems = 0;
  static constexpr int Hints = 1;
  static constexpr int Shuffles = 2;

  int tab = Gems;
};
