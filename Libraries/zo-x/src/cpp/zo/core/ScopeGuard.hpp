#pragma once

#include <functional>
#include <utility>

namespace zo::core {

/// Runs its function when destroyed, if it holds one. Move-only: a moved-from guard is disarmed,
/// so moving guards around (a vector growing) never runs a function early.
class ScopeGuard {
 public:
  ScopeGuard() = default;
  explicit ScopeGuard(std::function<void()> function) : function_(std::move(function)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : function_(std::exchange(other.function_, nullptr)) {}
  ScopeGuard& operator=(ScopeGuard&& other) noexcept {
    if (this != &other) {
      run();
      function_ = std::exchange(other.function_, nullptr);
    }
    return *this;
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { run(); }

  /// Drops the function without running it.
  void dismiss() noexcept { function_ = nullptr; }

 private:
  void run() noexcept {
    if (auto function = std::exchange(function_, nullptr)) function();
  }

  std::function<void()> function_;
};

}  // namespace zo::core
