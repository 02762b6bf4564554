/*
 * Pairs registration with removal, so no destroyed listener stays in the controller's list.
 */
#include "common/FlexibleListener.hpp"

#include "common/LocaleController.hpp"

FlexibleListener::FlexibleListener() { LocaleController::getInstance()->addListener(this); }

FlexibleListener::~FlexibleListener() { LocaleController::getInstance()->removeListener(this); }
