#pragma once

namespace zo::testing {

/// The engine as the ad layer sees it in tests: a fresh director with a 960 x 640 pixel frame and
/// the game's 480 x 320 design at fixed height (so 2 pixels per point and a window 320 points
/// high), the shared random engine seeded, and time that moves only when the test steps frames.
/// Declare it before the ads of a fixture: it outlives them and drains their pending delays.
class AdClock {
 public:
  static constexpr unsigned Seed = 20240611u;
  /// How long the destructor lets pending delays run out.
  static constexpr int DrainSeconds = 120;

  AdClock();
  ~AdClock();
  AdClock(const AdClock&) = delete;
  AdClock& operator=(const AdClock&) = delete;

  /// Steps frames of `frame` seconds until `seconds` of engine time have passed.
  void advance(double seconds, float frame = 0.01f);
  /// One frame.
  void step(float dt = 0.0f);
  /// Engine time since the fixture was made.
  double now() const;
};

}  // namespace zo::testing
