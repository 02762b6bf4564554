#pragma once

#include <string>

namespace engine {

class EditBox;

/// Told what happens while a text-input box is edited; every callback does nothing by default.
class EditBoxDelegate {
 public:
  enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
  virtual void editBoxReturn(EditBox*) {}
};

}  // namespace engine
