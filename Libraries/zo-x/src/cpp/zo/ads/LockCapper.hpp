#pragma once

#include <zo/ads/ICapper.hpp>

namespace zo::ads {

/// Only the lock: `cap()` does nothing, so time never holds such an ad back.
class LockCapper : public ICapper {
 public:
  bool isCapped() const override;
  void cap() override;
  void lock() override;
  void unlock() override;

 private:
  bool locked_ = false;
};

}  // namespace zo::ads
