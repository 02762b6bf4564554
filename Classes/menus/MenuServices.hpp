#pragma once

// What the menus reach often: the click sound, the screen stack, the store page setting.

#include <string>

class ScreenManager;

namespace menus {

/// "button-click.wav", heard while sound is on.
void playClick();
/// The screen stack service, or null before the services are set up.
ScreenManager* screens();
void pushScreen(const std::string& name);
void popScreen();
/// Opens a page through the application's open-URL.
void openUrl(const std::string& url);

}  // namespace menus
