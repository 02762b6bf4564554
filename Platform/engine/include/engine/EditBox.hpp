#pragma once

#include <string>

#include <engine/Color4B.hpp>
#include <engine/EditBoxDelegate.hpp>
#include <engine/Widget.hpp>

namespace engine {

class Scale9Sprite;

/// A text-input box. There is no keyboard: a tap that ends inside a visible, enabled box
/// begins editing, and the test hooks type text and press return. The input flag is recorded
/// only (typed text is kept as typed). It does not swallow touches by default.
class EditBox : public Widget {
 public:
  enum class InputMode { ANY = 0, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD = 0,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS
  };
  enum class KeyboardReturnType { DEFAULT = 0, DONE, SEND, SEARCH, GO, NEXT };

  static EditBox* create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr,
                         Scale9Sprite* disabled = nullptr);
  ~EditBox() override;
  bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal);

  void setText(const std::string& text) { text_ = text; }
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text) { placeholder_ = text; }
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFont(const std::string& name, int size);
  void setFontName(const std::string& name) { fontName_ = name; }
  void setFontSize(int size) { fontSize_ = size; }
  const std::string& getFontName() const { return fontName_; }
  int getFontSize() const { return fontSize_; }
  void setFontColor(const Color4B& color) { fontColor_ = color; }
  void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
  const Color4B& getFontColor() const { return fontColor_; }
  void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }
  Scale9Sprite* getBackground() const { return background_; }

  // --- test hooks (what a keyboard would do) ------------------------------------------------
  void openKeyboard();
  bool isEditing() const { return editing_; }
  /// Replaces the text (cut to the maximum length) and reports the change.
  void typeText(const std::string& text);
  /// Ends editing: editing-ended with RETURN, then return.
  void pressReturn();

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  std::string getDescription() const override;

 private:
  Scale9Sprite* background_ = nullptr;
  EditBoxDelegate* delegate_ = nullptr;
  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  int fontSize_ = 20;
  Color4B fontColor_ = Color4B::WHITE;
  Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
  int maxLength_ = -1;
  InputMode inputMode_ = InputMode::SINGLE_LINE;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  bool editing_ = false;
};

}  // namespace engine
