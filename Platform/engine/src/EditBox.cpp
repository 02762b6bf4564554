/*
 * Builds a touchable text field widget that does no text entry of its own: the platform side feeds
 * it through typeText and pressReturn, and a delegate hears about each stage. A tap released
 * inside the box opens an editing session, typeText replaces the stored text, and pressReturn
 * closes the session.
 */
#include <engine/EditBox.hpp>

#include <engine/Create.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Touch.hpp>

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite*, Scale9Sprite*) {
  return createWithInit<EditBox>([&](EditBox* e) { return e->initWithSizeAndBackgroundSprite(size, normal); });
}

EditBox::~EditBox() = default;

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal) {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setContentSize(size);
  if (normal) {
    background_ = normal;
    background_->setPreferredSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addProtectedChild(background_, -1, -1);
  }
  setTouchEnabled(true);
  setSwallowTouches(false);
  return true;
}

void EditBox::setFont(const std::string& name, int size) {
  fontName_ = name;
  fontSize_ = size;
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) { return Widget::onTouchBegan(touch, event); }

void EditBox::onTouchEnded(Touch* touch, Event* event) {
  // The hit test uses the box as it stands before the base handler runs; visibility and the
  // enabled state are read afterwards, so a change made during that call still keeps the keyboard
  // closed.
  const bool inside = hitTest(touch->getLocation());
  Widget::onTouchEnded(touch, event);
  if (inside && isVisibleInTree() && isEnabled()) openKeyboard();
}

void EditBox::openKeyboard() {
  // A tap during a session must not announce a second begin; pressReturn clears the flag.
  if (editing_) return;
  editing_ = true;
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& text) {
  // The text is replaced, not appended to. The limit counts bytes and a negative one means no
  // limit: with maxLength_ 3, "hello" is stored as "hel".
  text_ = maxLength_ >= 0 && text.size() > static_cast<std::size_t>(maxLength_)
              ? text.substr(0, static_cast<std::size_t>(maxLength_))
              : text;
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
  editing_ = false;
  if (delegate_) {
    delegate_->editBoxEditingDidEndWithAction(this, EditBoxDelegate::EditBoxEndAction::RETURN);
    delegate_->editBoxReturn(this);
  }
}

std::string EditBox::getDescription() const { return "<EditBox | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace engine
