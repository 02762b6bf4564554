/*
 * Puts the stored sound and music settings in front of the engine's audio player. The settings are
 * read afresh at each gated call and not cached, so a switch must be written before the matching
 * call is made.
 */
#include "managers/GSoundMusic.hpp"

#include "managers/GameSettings.hpp"

#include <engine/AudioEngine.hpp>

namespace {
engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

GSoundMusic* GSoundMusic::getInstance() {
  static GSoundMusic* const instance = new GSoundMusic();
  return instance;
}

unsigned int GSoundMusic::playEffect(const std::string& file, bool loop) {
  // A refused effect never reaches the player, so the caller gets 4294967295 in place of a playing
  // effect's id.
  if (!zo::get<SoundEnabled>()) return NoEffect;
  return audio()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

unsigned int GSoundMusic::playEffectNotLoop(const engine::Value& file) { return playEffect(file.asString(), false); }

void GSoundMusic::stopBackgroundMusic() {
  // The setting must already be off; while it is on, the track plays on.
  if (!zo::get<MusicEnabled>()) audio()->stopBackgroundMusic(false);
}

void GSoundMusic::pauseBackgroundMusic() {
  if (!zo::get<MusicEnabled>()) audio()->pauseBackgroundMusic();
}

void GSoundMusic::resumeBackgroundMusic() {
  if (zo::get<MusicEnabled>()) audio()->resumeBackgroundMusic();
}

void GSoundMusic::pauseAllEffects() {
  if (!zo::get<SoundEnabled>()) audio()->pauseAllEffects();
}

void GSoundMusic::resumeAllEffects() {
  if (zo::get<SoundEnabled>()) audio()->resumeAllEffects();
}

void GSoundMusic::pauseEverything() {
  pauseAllEffects();
  pauseBackgroundMusic();
}

void GSoundMusic::resumeEverything() {
  resumeAllEffects();
  resumeBackgroundMusic();
}
