#pragma once

#include <engine/Node.hpp>

/// The busy spinner: "waiting-round.png" with "waiting-run.png" above it, the latter turning
/// 360 degrees every 0.6 s for as long as it lives. A missing frame leaves its sprite out.
class WaitingNode : public engine::Node {
 public:
  static constexpr float TurnDuration = 0.6f;

  static WaitingNode* create();
  bool init() override;
};
