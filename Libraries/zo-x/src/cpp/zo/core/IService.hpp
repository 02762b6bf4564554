#pragma once

#include <zo/core/Task.hpp>

namespace zo::core {

/// A long-lived service registered in the service locator.
class IService {
 public:
  virtual ~IService() = default;

  virtual Task<void> initialize() = 0;
  virtual void destroy() = 0;
};

}  // namespace zo::core
