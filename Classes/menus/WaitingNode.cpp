/*
 * Builds the spinner from two sprite frames, the still one first so that the turning one draws
 * over it; a missing frame trips an assertion and does not make init() fail.
 */
#include "menus/WaitingNode.hpp"

#include <engine/Create.hpp>
#include <engine/Log.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/RotateBy.hpp>
#include <engine/Sprite.hpp>

WaitingNode* WaitingNode::create() { return engine::createDefault<WaitingNode>(); }

bool WaitingNode::init() {
  if (!Node::init()) return false;
  if (auto* round = engine::Sprite::createWithSpriteFrameName("waiting-round.png")) {
    addChild(round);
  } else {
    ENGINE_ASSERT(false, "the frame waiting-round.png");
  }
  if (auto* run = engine::Sprite::createWithSpriteFrameName("waiting-run.png")) {
    // A full 360 degrees ends where it began, so the repeats join without a jump.
    run->runAction(engine::RepeatForever::create(engine::RotateBy::create(TurnDuration, 360.0f)));
    addChild(run);
  } else {
    ENGINE_ASSERT(false, "the frame waiting-run.png");
  }
  return true;
}
