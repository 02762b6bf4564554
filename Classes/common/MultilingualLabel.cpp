/*
 * Connects the delegate's text hooks to the widget's own string, with no second copy kept here.
 */
#include "common/MultilingualLabel.hpp"

#include <engine/Create.hpp>

MultilingualLabel* MultilingualLabel::create() { return engine::createDefault<MultilingualLabel>(); }

void MultilingualLabel::setText(const std::string& text) { setString(text); }

std::string MultilingualLabel::getText() const { return getString(); }
