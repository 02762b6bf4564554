#pragma once

/// The outcome of a full-screen show as the game tells them apart.
enum class AdsShowResult : int {
  Completed = 0,    ///< run to its end (a rewarded ad: the reward was earned)
  NotReady = 1,     ///< the ad layer is not ready yet, or has no ad of that format
  Unavailable = 2,  ///< refused: capped, no connection, or the ad was not loaded
  Failed = 3,       ///< not shown, closed before the reward, or anything else
};
