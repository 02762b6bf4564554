#pragma once

// The sound front end: effects play only while the sound setting (item 0) is on; pausing and
// stopping act only while their setting is off, resuming only while it is on, so calling the
// matching pair after a switch brings the audio player in line with the settings.

#include <engine/Value.hpp>

#include <string>

class GSoundMusic {
 public:
  /// What `playEffect` answers when the sound is off.
  static constexpr unsigned int NoEffect = 4294967295u;

  static GSoundMusic* getInstance();

  unsigned int playEffect(const std::string& file, bool loop);
  unsigned int playEffectNotLoop(const engine::Value& file);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void pauseAllEffects();
  void resumeAllEffects();
  void pauseEverything();
  void resumeEverything();

  virtual ~GSoundMusic() = default;

 private:
  GSoundMusic() = default;
};
