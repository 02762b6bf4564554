#pragma once

#include <zo/ads/IRetrier.hpp>

namespace zo::ads {

/// Never retries: the operation is never called.
class NullRetrier : public IRetrier {
 public:
  core::Task<void> process(const Operation& operation) override;
  void stop() override;
};

}  // namespace zo::ads
