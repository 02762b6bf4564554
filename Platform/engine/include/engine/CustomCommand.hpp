#pragma once

#include <functional>

namespace engine {

/// Work for the renderer, run in global-z order when it renders.
class CustomCommand {
 public:
  void init(float globalZOrder) { globalZOrder_ = globalZOrder; }
  float getGlobalZOrder() const { return globalZOrder_; }
  std::function<void()> func;

 private:
  float globalZOrder_ = 0;
};

}  // namespace engine
