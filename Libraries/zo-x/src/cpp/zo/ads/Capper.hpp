#pragma once

#include <zo/ads/ICapper.hpp>
#include <zo/core/Task.hpp>

#include <memory>

namespace zo::ads {

/// Capped for `interval` seconds of engine time after each `cap()`, and locked between `lock()`
/// and `unlock()`, independently. Every `cap()` starts its own release and the first release to
/// finish clears the flag. A release outlives nothing: once the capper is gone it does nothing.
class Capper : public ICapper {
 public:
  /// A negative interval is read as 0, with a warning.
  explicit Capper(float interval);

  bool isCapped() const override;
  void cap() override;
  void lock() override;
  void unlock() override;

 private:
  static core::Task<void> release(std::weak_ptr<bool> capped, float interval);

  float interval_;
  // Shared with the pending releases, which hold it weakly.
  std::shared_ptr<bool> capped_;
  bool locked_ = false;
};

}  // namespace zo::ads
