#pragma once

// What the play dialogs share: their loader library and reading, the click sound, screen
// tracking, the black backdrops, and the failure message box.

#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>

#include <functional>
#include <memory>

namespace zo::ui {
class Dialog;
}
class PopupDialog;

namespace play_dialogs {

/// A fresh library with the engine's defaults and "ButtonEx", "MultilingualLabel",
/// "MultilingualButton", the library's text and button loaders under the engine's class names,
/// and, when asked, its widget loader under the engine's widget class name.
engine::NodeLoaderLibrary* newLibrary(bool widgetLoader);

/// The root of `file` read with a fresh reader, as a T; null when it is of another class.
template <class T>
T* read(engine::NodeLoaderLibrary* library, const char* file) {
  const auto reader = std::make_unique<engine::Reader>(library);
  return dynamic_cast<T*>(reader->readNodeGraphFromFile(file));
}

/// "button-click.wav", not looped, through the sound front end.
void playClick();

/// Pushes the screen name and sends the open event.
void trackScreen(const char* name);
void untrackScreen();

/// Will-show: a window-sized black layer at opacity 150 behind the dialog.
void addBlackLayer(zo::ui::Dialog* dialog);
/// Will-show: the black layer "layer_color" fading from 0 to 150 over 0.2 s behind the dialog.
void addFadingBlackLayer(zo::ui::Dialog* dialog);

/// The "watch_ads_failed" message box, unshown; null (after an assertion line) when its scene
/// file gives none.
PopupDialog* failureBox();
/// The failure message box shown at the top level; answers it (null when none could be made).
PopupDialog* showFailureBox();
/// The failure message box shown at the top level, then `next` once it has hidden; `next` at once
/// when no box could be made.
void showFailureBoxThen(std::function<void()> next);

/// The next dialog of a flow shown at the top level; without one (its scene file gave none: an
/// assertion line) the booster screen instead.
void showOrBoosterScreen(zo::ui::Dialog* dialog);

}  // namespace play_dialogs
