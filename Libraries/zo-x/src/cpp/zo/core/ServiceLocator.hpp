#pragma once

#include <zo/core/ServiceLocatorImpl.hpp>

namespace zo::core {

/// The static holder of the service registry:
/// `ServiceLocator::impl_.provide<AdsManager>(ads)`, `ServiceLocator::impl_.getService<AdsManager>()`.
class ServiceLocator {
 public:
  static detail::ServiceLocatorImpl impl_;
};

inline detail::ServiceLocatorImpl ServiceLocator::impl_;

}  // namespace zo::core
