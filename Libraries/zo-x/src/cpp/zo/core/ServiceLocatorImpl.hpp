#pragma once

#include <memory>
#include <type_traits>

namespace zo::core::detail {

/// One process-wide slot per service interface: a shared pointer, empty until provided.
class ServiceLocatorImpl {
 public:
  /// Installs `service` as the implementation of S. A service already in the slot is destroyed
  /// first (its `destroy()` runs); holders of its pointer keep a destroyed service.
  template <class S, class I, class = std::enable_if_t<std::is_base_of_v<S, I>>>
  void provide(const std::shared_ptr<I>& service) {
    std::shared_ptr<S>& slot = getService<S>();
    if (slot) slot->destroy();
    slot = service;
  }

  /// The slot of S; readers copy the pointer they get.
  template <class S>
  std::shared_ptr<S>& getService() {
    static std::shared_ptr<S> service;
    return service;
  }
};

}  // namespace zo::core::detail
