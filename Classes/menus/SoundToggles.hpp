#pragma once

// The music and sound switches of the pause and settings dialogs: the settings they flip, the
// background music that follows the music setting, and the on and off buttons that show them.

namespace engine {
class Node;
}

namespace sound_toggles {

/// The looped background music of the game's screens.
constexpr const char* BackgroundMusic = "background-music.mp3";

/// Plays the background music, looped, when the music setting is on; else stops it.
void applyMusic();
/// Flips the music setting and applies it.
void flipMusic();
/// Each on button visible while its setting is on, each off button while it is off (null
/// buttons are skipped).
void show(engine::Node* musicOn, engine::Node* musicOff, engine::Node* soundOn, engine::Node* soundOff);

}  // namespace sound_toggles
