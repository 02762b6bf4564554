/*
 * Gives the menus short calls for the click sound, the screen stack and web pages.
 */
#include "menus/MenuServices.hpp"

#include "analytics/ScreenManager.hpp"
#include "managers/GSoundMusic.hpp"

#include <zo/core/ServiceLocator.hpp>

#include <engine/Application.hpp>

namespace menus {

void playClick() { GSoundMusic::getInstance()->playEffect("button-click.wav", false); }

// Looked up anew on each call, so pushing and popping start to work as soon as the service is
// there.
ScreenManager* screens() { return zo::core::ServiceLocator::impl_.getService<ScreenManager>().get(); }

void pushScreen(const std::string& name) {
  if (auto* s = screens()) s->pushScreen(name);
}

void popScreen() {
  if (auto* s = screens()) s->popScreen();
}

void openUrl(const std::string& url) {
  if (auto* application = engine::Application::getInstance()) application->openURL(url);
}

}  // namespace menus
