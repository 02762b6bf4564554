#pragma once

#include <zo/ads/IRetrier.hpp>

#include <cstdint>
#include <memory>

namespace zo::ads {

/// The retry loop of a failing load. Waits d + u before each attempt, u a jitter in [0, 1) drawn
/// from the shared random engine; d starts at the initial delay and, after each failed attempt,
/// becomes min(maximum, d × multiplier), so the first wait is not bounded by the maximum.
/// A stop request is looked at only after a wait. When a loop ends, however it ends (success,
/// stop, or an exception from the operation), both flags are cleared, so a later failure starts
/// a fresh loop. A loop whose retrier is gone ends after its current wait.
class Retrier : public IRetrier {
 public:
  /// The three numbers of "reload_params"; negative delays are read as 0, with a warning.
  Retrier(float initialDelay, float multiplier, float maximumDelay);

  core::Task<void> process(const Operation& operation) override;
  void stop() override;

  bool isProcessing() const;

  /// One jitter draw from the shared engine.
  static float jitter();
  /// The jitter of one engine output x: x × 2^-32 in single precision, kept below 1 (the
  /// product rounds up to 1.0 for the largest outputs).
  static float jitter(std::uint32_t x);

 private:
  struct State {
    bool processing = false;
    bool stopRequested = false;
  };

  static core::Task<void> loop(std::weak_ptr<State> state, float initialDelay, float multiplier, float maximumDelay,
                               const Operation& operation);

  float initialDelay_;
  float multiplier_;
  float maximumDelay_;
  // Shared with the running loop, which holds it weakly.
  std::shared_ptr<State> state_;
};

}  // namespace zo::ads
