/*
 * Reads and writes the stored music and sound settings, and makes the background music and the
 * switch buttons follow them.
 */
#include "menus/SoundToggles.hpp"

#include "managers/GSoundMusic.hpp"
#include "managers/GameSettings.hpp"

#include <engine/AudioEngine.hpp>
#include <engine/Node.hpp>

namespace sound_toggles {

void applyMusic() {
  if (zo::get<MusicEnabled>()) {
    engine::AudioEngine::getInstance()->playBackgroundMusic(BackgroundMusic, true);
  } else {
    GSoundMusic::getInstance()->stopBackgroundMusic();
  }
}

void flipMusic() {
  // Stored before applyMusic, which reads the setting back to choose between playing and stopping.
  zo::set<MusicEnabled>(!zo::get<MusicEnabled>());
  applyMusic();
}

// Only reads the settings, so it has to be called again after a flip for the buttons to change.
void show(engine::Node* musicOn, engine::Node* musicOff, engine::Node* soundOn, engine::Node* soundOff) {
  const bool music = zo::get<MusicEnabled>(), sound = zo::get<SoundEnabled>();
  if (musicOn) musicOn->setVisible(music);
  if (musicOff) musicOff->setVisible(!music);
  if (soundOn) soundOn->setVisible(sound);
  if (soundOff) soundOff->setVisible(!sound);
}

}  // namespace sound_toggles
