#pragma once

#include <string>

#include <engine/Value.hpp>

namespace engine {

class Node;
class Ref;

/// Implemented by scene-file owners and nodes that take named members and custom properties.
class MemberVariableAssigner {
 public:
  virtual ~MemberVariableAssigner() = default;
  virtual bool onAssignMemberVariable(Ref* target, const char* memberVariableName, Node* node) = 0;
  virtual bool onAssignCustomProperty(Ref* target, const char* memberVariableName, const Value& value) { return false; }
};

}  // namespace engine
