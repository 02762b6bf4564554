/*
 * Turns the key property of a scene file into a setKey call on the node itself, and checks after
 * loading that a key has arrived.
 */
#include "common/MultilingualText.hpp"

#include "common/LanguageSwitcher.hpp"

#include <engine/Log.hpp>
#include <engine/Ref.hpp>
#include <engine/Value.hpp>

#include <cstring>

const std::vector<std::string>& MultilingualText::emptyArguments() {
  static const std::vector<std::string> arguments(10);
  return arguments;
}

void MultilingualText::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  ENGINE_ASSERT(getKey() != LanguageSwitcher::NullKey, "a scene file gives every localised node a key");
}

bool MultilingualText::onAssignMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

bool MultilingualText::onAssignCustomProperty(engine::Ref* target, const char* name, const engine::Value& value) {
  // The cast also yields null for a target of another class, so one comparison rejects both
  // foreign nodes and other localised nodes.
  if (dynamic_cast<MultilingualText*>(target) != this || std::strcmp(name, KeyProperty) != 0) return false;
  ENGINE_ASSERT(value.getType() == engine::Value::Type::STRING, "the key is a text");
  // With an empty argument list, LanguageSwitcher::getText would assert on each bare percent sign;
  // the empty texts fill those places silently.
  setKey(value.asString(), emptyArguments());
  return false;
}
