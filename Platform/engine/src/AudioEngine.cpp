/*
 * Keeps a log of audio requests and the playback state that follows from them; no sound is
 * produced here. Requests to preload or play look the file up through FileUtils and are logged in
 * calls_ even when it is missing. Looping effects and the current music are also tracked, so that
 * the pause, resume and stop calls have state to change. reset() clears the log and that state
 * together.
 */
#include <engine/AudioEngine.hpp>

#include <algorithm>
#include <cstdio>

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

namespace engine {
namespace {

std::string numbers(std::initializer_list<float> values) {
  std::string out;
  char buffer[32];
  for (float v : values) {
    // %g drops trailing zeros, so {1.0f, 0.0f, 0.5f} becomes "1,0,0.5".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    if (!out.empty()) out += ",";
    out += buffer;
  }
  return out;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine* audio = new AudioEngine();
  return audio;
}

std::string AudioEngine::resolve(const std::string& file, const char* call) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) logWithPriority(LogPriority::Warn, kLogTag, "AudioEngine: %s: %s not found", call, file.c_str());
  return path;
}

void AudioEngine::record(const char* name, const std::string& file, const std::string& path, const std::string& args,
                         unsigned int id) {
  calls_.push_back({name, file, path, args, id});
}

void AudioEngine::preloadEffect(const std::string& file) {
  const std::string path = resolve(file, "preloadEffect");
  record("preloadEffect", file, path, "");
  // The list holds names as given, not resolved paths, and holds each once; unloadEffect() needs
  // the same spelling to remove the entry.
  if (!path.empty() && std::find(preloaded_.begin(), preloaded_.end(), file) == preloaded_.end()) {
    preloaded_.push_back(file);
  }
}

void AudioEngine::unloadEffect(const std::string& file) {
  record("unloadEffect", file, "", "");
  preloaded_.erase(std::remove(preloaded_.begin(), preloaded_.end(), file), preloaded_.end());
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  const std::string path = resolve(file, "playEffect");
  const unsigned int id = nextId_++;
  // Ids skip 0 and 4294967295: once 4294967294 is handed out, the counter goes back to 1. A
  // missing file still uses up an id.
  if (nextId_ == 4294967295u || nextId_ == 0) nextId_ = 1;
  record("playEffect", file, path, std::string(loop ? "loop" : "once") + "," + numbers({pitch, pan, gain}), id);
  // One-shot effects are not tracked, so pausing or stopping one by its id is logged but changes
  // no state.
  if (loop && !path.empty()) effects_[id] = {file, true, false};
  return id;
}

void AudioEngine::stopEffect(unsigned int id) {
  record("stopEffect", "", "", "", id);
  effects_.erase(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
  record("pauseEffect", "", "", "", id);
  if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void AudioEngine::resumeEffect(unsigned int id) {
  record("resumeEffect", "", "", "", id);
  if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void AudioEngine::pauseAllEffects() {
  record("pauseAllEffects", "", "", "");
  for (auto& [id, e] : effects_) e.paused = true;
}

void AudioEngine::resumeAllEffects() {
  record("resumeAllEffects", "", "", "");
  for (auto& [id, e] : effects_) e.paused = false;
}

void AudioEngine::stopAllEffects() {
  record("stopAllEffects", "", "", "");
  effects_.clear();
}

void AudioEngine::setEffectsVolume(float volume) {
  // Clamped before it is logged, so a request for 1.5 is stored and recorded as 1.
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record("setEffectsVolume", "", "", numbers({effectsVolume_}));
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
  record("preloadBackgroundMusic", file, resolve(file, "preloadBackgroundMusic"), "");
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  const std::string path = resolve(file, "playBackgroundMusic");
  record("playBackgroundMusic", file, path, loop ? "loop" : "once");
  // A missing file leaves the current music and its flags as they were.
  if (path.empty()) return;
  music_ = file;
  musicLoop_ = loop;
  musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  // Logged before music_ is cleared, so that the entry still names the stopped track.
  record("stopBackgroundMusic", music_, "", releaseData ? "release" : "keep");
  music_.clear();
  musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
  record("pauseBackgroundMusic", music_, "", "");
  if (!music_.empty()) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
  record("resumeBackgroundMusic", music_, "", "");
  if (!music_.empty()) musicPaused_ = false;
}

void AudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic", music_, "", ""); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record("setBackgroundMusicVolume", "", "", numbers({musicVolume_}));
}

void AudioEngine::reset() {
  calls_.clear();
  effects_.clear();
  preloaded_.clear();
  // Numbering restarts, so an id kept from before the reset may match a new effect.
  nextId_ = 1;
  music_.clear();
  musicPaused_ = false;
  musicLoop_ = false;
  musicVolume_ = 1.0f;
  effectsVolume_ = 1.0f;
}

}  // namespace engine
