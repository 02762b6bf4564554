#pragma once

#include <engine/TransitionScene.hpp>

namespace engine {

/// Fades the outgoing scene out while the incoming one is shown.
class TransitionCrossFade : public TransitionScene {
 public:
  static TransitionCrossFade* create(float duration, Scene* inScene);
  /// The outgoing scene's opacity in the last frame (255 down to 0).
  std::uint8_t getOutgoingOpacity() const { return outgoingOpacity_; }

 protected:
  void onProgress(float progress) override;

  std::uint8_t outgoingOpacity_ = 255;
};

}  // namespace engine
