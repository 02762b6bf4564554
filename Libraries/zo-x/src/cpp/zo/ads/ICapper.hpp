#pragma once

namespace zo::ads {

/// Whether an ad operation may run now: spaces out ad loads and ad shows.
class ICapper {
 public:
  virtual ~ICapper() = default;

  /// Capped (for an interval after `cap()`) or locked.
  virtual bool isCapped() const = 0;
  virtual void cap() = 0;
  virtual void lock() = 0;
  virtual void unlock() = 0;
};

}  // namespace zo::ads
