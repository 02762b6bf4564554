#pragma once

#include "common/MultilingualDelegate.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>

#include <string>
#include <vector>

/// A localised node read from a scene file: its key comes from the custom property
/// "multilingual_key" (after every regular property), with ten empty arguments, so up to ten
/// placeholders of its text show nothing.
class MultilingualText : public MultilingualDelegate,
                         public engine::NodeLoaderListener,
                         public engine::MemberVariableAssigner {
 public:
  static constexpr const char* KeyProperty = "multilingual_key";

  /// The process-wide ten empty texts.
  static const std::vector<std::string>& emptyArguments();

  /// An assertion line when the file gave no key.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  /// Assigns nothing.
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  /// Takes "multilingual_key" when the target is this node (a value that is not a text is
  /// reported and used in its text form); answers false.
  bool onAssignCustomProperty(engine::Ref* target, const char* name, const engine::Value& value) override;
};
