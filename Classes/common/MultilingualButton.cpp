/*
 * Uses the button's title as the place for the localised text, and lays the title out once the
 * scene file has been loaded.
 */
#include "common/MultilingualButton.hpp"

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/TextAlignment.hpp>

MultilingualButton* MultilingualButton::create() { return engine::createDefault<MultilingualButton>(); }

void MultilingualButton::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
  MultilingualText::onNodeLoaded(node, loader);
  engine::Label* title = getTitleLabel();
  if (!title) return;
  const engine::Size size = getContentSize();
  // The box that SHRINK fits the text into: a button of 200 x 50 gives its title 180 x 50, leaving
  // a tenth of the width as margin.
  title->setDimensions(size.width * 0.9f, size.height);
  title->setOverflow(engine::Label::Overflow::SHRINK);
  title->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
}

void MultilingualButton::setText(const std::string& text) { setTitleText(text); }

std::string MultilingualButton::getText() const { return getTitleText(); }
