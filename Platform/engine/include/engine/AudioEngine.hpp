#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Effects and background music, silent: every call and the resulting state are recorded.
///
/// Files are found through the search paths; a missing file is logged and recorded with an
/// empty path (and, for music, nothing plays). Effect ids count from 1 and never take the
/// value 4294967295. Looping effects stay playing until stopped; other effects are over once
/// started. Pausing or resuming with nothing playing does nothing. Engine thread only.
class AudioEngine {
 public:
  struct Call {
    std::string name;  // "playEffect", "stopBackgroundMusic", ...
    std::string file;  // as given
    std::string path;  // resolved; "" when missing
    std::string args;  // the other arguments, as text
    unsigned int id = 0;
  };
  struct EffectState {
    std::string file;
    bool loop = false;
    bool paused = false;
  };

  static AudioEngine* getInstance();

  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                          float gain = 1.0f);
  void stopEffect(unsigned int id);
  void pauseEffect(unsigned int id);
  void resumeEffect(unsigned int id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return !music_.empty() && !musicPaused_; }
  bool willPlayBackgroundMusic() const { return true; }
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  // --- records ------------------------------------------------------------------------------
  const std::vector<Call>& getCalls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  /// The file of the music playing or paused ("" when none).
  const std::string& getBackgroundMusic() const { return music_; }
  bool isBackgroundMusicPaused() const { return !music_.empty() && musicPaused_; }
  bool isBackgroundMusicLooping() const { return musicLoop_; }
  const std::map<unsigned int, EffectState>& getPlayingEffects() const { return effects_; }
  const std::vector<std::string>& getPreloadedEffects() const { return preloaded_; }
  /// Forgets calls and state (tests); the next effect id is 1.
  void reset();

 private:
  AudioEngine() = default;
  std::string resolve(const std::string& file, const char* call);
  void record(const char* name, const std::string& file, const std::string& path, const std::string& args,
              unsigned int id = 0);

  std::vector<Call> calls_;
  std::map<unsigned int, EffectState> effects_;
  std::vector<std::string> preloaded_;
  unsigned int nextId_ = 1;
  std::string music_;
  bool musicPaused_ = false;
  bool musicLoop_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
